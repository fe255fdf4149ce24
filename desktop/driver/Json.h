// A small JSON writer for the driver's one-line outputs. Text that is not
// valid UTF-8 keeps every byte: each invalid byte is written as \u00XX.
#pragma once

#include <string>

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(const std::string& name);
    JsonWriter& value(const std::string& text);
    JsonWriter& value(const char* text) { return value(std::string(text)); }
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(double number);
    JsonWriter& value(bool flag);
    JsonWriter& null();
    const std::string& str() const { return out_; }

    static std::string quote(const std::string& text);

private:
    void separate();
    std::string out_;
    bool needComma_ = false;
};
