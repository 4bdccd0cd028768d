// The language of the spreadsheet database driver: its connection string and its four statements.
// What it cannot read throws CDBException.
#pragma once

#include "platform/system/text.h"

#include <map>
#include <optional>

// A sheet as a table: [name], or [name$A1:IV<last row>] for a range of it.
struct SqlTable {
    CString sheet;
    std::optional<int> lastRow;
};

//   SELECT * FROM table
//   CREATE TABLE table ([column] char(255), ...)
//   DROP TABLE table
//   INSERT INTO table ([column], ...) VALUES ('text', ...)
struct SqlStatement {
    enum class Verb { Select, Create, Drop, Insert };

    Verb verb = Verb::Select;
    SqlTable table;
    CStringArray columns;
    CStringArray values;
};

SqlStatement ParseSqlStatement(std::string_view text);

// KEY=value;KEY=value, where a value may stand in braces or in quotes of either kind.
std::map<CString, CString, LessNoCase> ParseConnectionString(std::string_view text);
