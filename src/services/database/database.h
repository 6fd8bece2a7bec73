#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/database/database_path.h"

/// A tree of JSON values that all players share. Values travel as JSON text, and the empty text is no value.
/// It answers on a later frame, and perhaps never.
class Database {
public:
    struct Change {
        DatabasePath path;
        /// Replaces all that is at and below the path; "null" removes it.
        std::string json;
        /// Members of the value ("b/0/amount" for one below another), or "" for the value itself, whose whole
        /// number is left as stored where that is higher than the one written. A number is read as
        /// WholeNumberOf reads it, as the game reads what it is given.
        std::vector<std::string> keepHigher = {};
        /// Members, as above, whose whole number is added to the one stored, which is 0 where none is; the
        /// sum is never below 0. Two devices that add at once both count, as with a server's increment.
        std::vector<std::string> add = {};
    };

    struct Child {
        std::string key;
        std::string json;
    };

    /// Is given nothing when the read has failed, which is not the same as finding no value.
    template <class T>
    using Answer = std::function<void(std::optional<T>)>;

    virtual ~Database() = default;

    /// Makes all of the changes or none, as one transaction that no other writer comes between, and tells
    /// `done`, if there is one, which. The request has left when the call returns, so it may be the last
    /// thing that the application does.
    virtual void Write(const std::vector<Change>& changes, std::function<void(bool)> done) = 0;
    virtual void Get(const DatabasePath& path, Answer<std::string> done) = 0;
    /// The last `limit` children of `path`, in the rising order of the whole number that each holds under
    /// `orderBy`. It fails for a key that the database keeps no index on.
    virtual void GetLast(const DatabasePath& path, std::string_view orderBy, size_t limit,
                         Answer<std::vector<Child>> done) = 0;
};
