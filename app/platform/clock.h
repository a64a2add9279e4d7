#pragma once
// The calendar, behind an interface so that tests fix the year.

namespace ovix {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int currentYear() const = 0;
};

}  // namespace ovix
