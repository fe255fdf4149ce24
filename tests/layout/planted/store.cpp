int storeValue();
#ifdef PLANT_CALL
int widgetOnly();
int storeValue() { return widgetOnly(); }
#else
int storeValue() { return 1; }
#endif
