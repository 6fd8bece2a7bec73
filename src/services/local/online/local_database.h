#pragma once

#include "services/database/database.h"

/// The database as a JSON tree in the host's online store. A request is carried out when it is made, unless
/// the database switch has it fail or hang.
class LocalDatabase : public Database {
public:
    void Write(const std::vector<Change>& changes, std::function<void(bool)> done) override;
    void Get(const DatabasePath& path, Answer<std::string> done) override;
    void GetLast(const DatabasePath& path, std::string_view orderBy, size_t limit,
                 Answer<std::vector<Child>> done) override;
};
