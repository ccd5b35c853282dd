#pragma once
// The error kinds of the player. Routines that guard their work catch these (and the
// standard library's own exceptions) and hand them to the error report, which names
// the kind; see errorKindName().

#include <QString>

#include <exception>
#include <stdexcept>

namespace errors {

// Base of the player's own errors: a runtime error with a message text.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const QString& message = QString())
        : std::runtime_error(message.toStdString()) {}
};

#define ZZP_ERROR_KIND(Name, Base)                                                   \
    class Name : public Base {                                                       \
    public:                                                                          \
        explicit Name(const QString& message = QString()) : Base(message) {}        \
    };

ZZP_ERROR_KIND(IllegalCastException, RuntimeException)
ZZP_ERROR_KIND(KeyNotFoundException, RuntimeException)
ZZP_ERROR_KIND(NilObjectException, RuntimeException)
ZZP_ERROR_KIND(OutOfBoundsException, RuntimeException)
ZZP_ERROR_KIND(OutOfMemoryException, RuntimeException)
ZZP_ERROR_KIND(RegExException, RuntimeException)
ZZP_ERROR_KIND(RegExSearchPatternException, RegExException)
ZZP_ERROR_KIND(ShellNotAvailableException, RuntimeException)
ZZP_ERROR_KIND(ShellNotRunningException, RuntimeException)
ZZP_ERROR_KIND(StackOverflowException, RuntimeException)
ZZP_ERROR_KIND(TypeMismatchException, RuntimeException)
ZZP_ERROR_KIND(UnsupportedFormatException, RuntimeException)
ZZP_ERROR_KIND(EndException, RuntimeException)
ZZP_ERROR_KIND(InvalidParentException, RuntimeException)

#undef ZZP_ERROR_KIND

// The name the error report shows for an error, checked in this order: the player's
// own kinds, then the standard library's (std::out_of_range -> "Out Of Bounds
// Exception", std::bad_alloc -> "Out Of Memory Exception", std::bad_cast -> "Illegal
// Cast Exception", std::bad_optional_access -> "Nil Object Exception",
// std::regex_error -> "RegEx Exception"), any other error, whether a std::exception
// or not -> "Runtime Exception".
QString errorKindName(const std::exception_ptr& error);

// The error's own message ("" when it has none).
QString errorMessage(const std::exception_ptr& error);

// True for the kinds the document readers and writers catch themselves: nil object
// and out of bounds (ours or std::out_of_range).
bool isNilOrOutOfBounds(const std::exception_ptr& error);

}  // namespace errors
