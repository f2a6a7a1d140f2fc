// The value type of the model's graphical option (the explosion distance): one float, 5.0 by default.
#pragma once

class FloatSetting
{
  public:
    FloatSetting() = default;
    explicit FloatSetting(float value) : value(value) {}

    void set(float newValue) { value = newValue; }
    float get() const { return value; }
    bool operator==(float other) const { return value == other; }
    bool operator!=(float other) const { return value != other; }
    bool operator==(const FloatSetting& other) const { return value == other.value; }
    bool operator!=(const FloatSetting& other) const { return value != other.value; }

    float value = 5.0f;
};
