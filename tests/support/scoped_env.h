// Sets or unsets an environment variable for the life of the object, then restores it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qmtest {

class ScopedEnv {
public:
    // Unsets the variable.
    explicit ScopedEnv(const char* name) : name_(name) {
        Remember();
        unsetenv(name_);
    }
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        Remember();
        setenv(name_, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Remember() {
        if (const char* v = std::getenv(name_)) old_ = v;
    }
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace qmtest
