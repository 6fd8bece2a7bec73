#pragma once

#include <string>
#include <string_view>

/// A place in the online database, below its root. A path is built a segment at a time, so an id from outside
/// can never lead anywhere but where it was meant to: a segment that is empty, or holds a separator or a
/// control character, makes the path invalid, and the database refuses every request for an invalid path.
class DatabasePath {
public:
    static constexpr char SEPARATOR = '/';

    /// An invalid path.
    DatabasePath() = default;
    /// A child of the root.
    explicit DatabasePath(std::string_view segment);
    /// From segments with separators between them.
    static DatabasePath Parse(std::string_view text);

    [[nodiscard]] DatabasePath Child(std::string_view segment) const;
    bool IsValid() const { return !_text.empty(); }
    /// Empty for an invalid path.
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};
