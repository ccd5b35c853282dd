/*
 * Each function rethrows the captured exception_ptr inside a try block and lets the first matching
 * catch clause decide the answer. Clause order is therefore the rule: a derived kind must come
 * before its base, or the base's answer wins.
 */
#include "model/Errors.h"

#include <new>
#include <optional>
#include <regex>
#include <typeinfo>

namespace errors {

QString errorKindName(const std::exception_ptr& error)
{
    // A null pointer gets the same name as an unknown error.
    if (!error) return QStringLiteral("Runtime Exception");
    try {
        std::rethrow_exception(error);
    } catch (const IllegalCastException&) {
        return QStringLiteral("Illegal Cast Exception");
    } catch (const KeyNotFoundException&) {
        return QStringLiteral("Key Not Found Exception");
    } catch (const NilObjectException&) {
        return QStringLiteral("Nil Object Exception");
    } catch (const OutOfBoundsException&) {
        return QStringLiteral("Out Of Bounds Exception");
    } catch (const OutOfMemoryException&) {
        return QStringLiteral("Out Of Memory Exception");
    } catch (const RegExSearchPatternException&) {
        return QStringLiteral("RegEx Search Pattern Exception");
    } catch (const RegExException&) {
        return QStringLiteral("RegEx Exception");
    } catch (const ShellNotAvailableException&) {
        return QStringLiteral("Shell Not Available Exception");
    } catch (const ShellNotRunningException&) {
        return QStringLiteral("Shell Not Running Exception");
    } catch (const StackOverflowException&) {
        return QStringLiteral("Stack Overflow Exception");
    } catch (const TypeMismatchException&) {
        return QStringLiteral("Type Mismatch Exception");
    } catch (const UnsupportedFormatException&) {
        return QStringLiteral("Unsupported Format Exception");
    } catch (const EndException&) {
        return QStringLiteral("End Exception");
    } catch (const InvalidParentException&) {
        return QStringLiteral("Invalid Parent Exception");
    } catch (const std::bad_cast&) {
        return QStringLiteral("Illegal Cast Exception");
    } catch (const std::bad_optional_access&) {
        return QStringLiteral("Nil Object Exception");
    } catch (const std::out_of_range&) {
        return QStringLiteral("Out Of Bounds Exception");
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out Of Memory Exception");
    } catch (const std::regex_error&) {
        return QStringLiteral("RegEx Exception");
    } catch (...) {
        // Every other error, standard or not, is a runtime error of the report's table.
        return QStringLiteral("Runtime Exception");
    }
}

QString errorMessage(const std::exception_ptr& error)
{
    // A null pointer has no message.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // RuntimeException stores its text through QString::toStdString, which gives UTF-8, so the
        // player's messages come back unchanged.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

bool isNilOrOutOfBounds(const std::exception_ptr& error)
{
    // A null pointer counts as neither kind.
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const NilObjectException&) {
        return true;
    } catch (const OutOfBoundsException&) {
        return true;
    } catch (const std::out_of_range&) {
        return true;
    } catch (const std::bad_optional_access&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace errors
