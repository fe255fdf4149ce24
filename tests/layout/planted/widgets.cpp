int storeValue();
int widgetOnly() { return storeValue() + 1; }
