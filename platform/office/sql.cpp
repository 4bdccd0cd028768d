/*
 * Reads statements and connection strings from left to right with one Scanner, which holds the
 * text not yet read. The Read functions each consume one part of the grammar, so the order of
 * their calls is the grammar itself. Anything unexpected ends in Fail, which quotes the next
 * characters.
 */
#include "platform/office/sql.h"

#include "platform/office/database.h"

namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_unread(text) {}

    bool AtEnd()
    {
        SkipBlanks();
        return m_unread.empty();
    }

    // Compares without regard to case and takes the token only if it is next; otherwise at most
    // blanks are consumed. Blanks inside a token must match exactly, so "DROP  TABLE" with two
    // blanks is refused.
    bool Accept(std::string_view token)
    {
        SkipBlanks();
        if (!StartsWithNoCase(m_unread, token))
            return false;
        m_unread.remove_prefix(token.size());
        return true;
    }

    void Expect(std::initializer_list<std::string_view> tokens)
    {
        for (const std::string_view token : tokens) {
            if (!Accept(token))
                Fail();
        }
    }

    CString Until(char stop)
    {
        // Without the stop character find returns npos, and the whole rest is taken. The stop
        // itself stays unread.
        const std::string_view text = m_unread.substr(0, m_unread.find(stop));
        m_unread.remove_prefix(text.size());
        return CString(text);
    }

    // What stands before the closing mark, which stands for itself where it is doubled.
    CString UntilClosed(char closing)
    {
        // For it''s' the first round takes "it", sees the doubled mark and adds a single one; the
        // second takes "s" and ends at the lone mark, which gives it's. A text that ends before
        // its mark is an error.
        for (CString text;; text += closing) {
            text += Until(closing);
            if (m_unread.empty())
                Fail();
            m_unread.remove_prefix(1);
            if (!m_unread.starts_with(closing))
                return text;
            m_unread.remove_prefix(1);
        }
    }

    [[noreturn]] void Fail() const
    {
        throw CDBException("Syntax error before '" + LeftCharacters(m_unread, 20) + "'.");
    }

private:
    void SkipBlanks()
    {
        while (m_unread.starts_with(' '))
            m_unread.remove_prefix(1);
    }

    std::string_view m_unread;
};

CString ReadName(Scanner& scanner)
{
    scanner.Expect({"["});
    return scanner.UntilClosed(']');
}

CString ReadLiteral(Scanner& scanner)
{
    scanner.Expect({"'"});
    return scanner.UntilClosed('\'');
}

CString ReadColumnDefinition(Scanner& scanner)
{
    CString name = ReadName(scanner);
    scanner.Expect({"char", "(", "255", ")"});
    return name;
}

// Needs at least one item, since the first is read before any comma is looked for: "()" fails.
CStringArray ReadList(Scanner& scanner, CString (*readItem)(Scanner&))
{
    CStringArray items;
    scanner.Expect({"("});
    do {
        items.push_back(readItem(scanner));
    } while (scanner.Accept(","));
    scanner.Expect({")"});
    return items;
}

SqlTable ReadTable(Scanner& scanner)
{
    constexpr std::string_view kRange = "$A1:IV";
    const CString name = ReadName(scanner);
    // The last occurrence counts, so a sheet's name may itself contain this text. "Data$A1:IV5"
    // gives the sheet Data and the last row 5.
    const std::size_t range = name.rfind(kRange);
    if (range == CString::npos)
        return {name, std::nullopt};

    const CString digits = name.substr(range + kRange.size());
    const int lastRow = LeadingInt(digits);
    // Writing the number out again and comparing refuses "05", "5x" and digits that do not fit.
    if (lastRow < 1 || std::to_string(lastRow) != digits)
        throw CDBException("'" + name + "' is not a range.");
    return {name.substr(0, range), lastRow};
}

SqlStatement::Verb ReadVerb(Scanner& scanner)
{
    using enum SqlStatement::Verb;
    if (scanner.Accept("SELECT * FROM"))
        return Select;
    if (scanner.Accept("CREATE TABLE"))
        return Create;
    if (scanner.Accept("DROP TABLE"))
        return Drop;
    scanner.Expect({"INSERT INTO"});
    return Insert;
}

// A bare value runs to the next semicolon and keeps the blanks at its end. One that contains a
// semicolon must be enclosed: {a;b} gives a;b.
CString ReadAttributeValue(Scanner& scanner)
{
    if (scanner.Accept("{"))
        return scanner.UntilClosed('}');
    if (scanner.Accept("\""))
        return scanner.UntilClosed('"');
    if (scanner.Accept("'"))
        return scanner.UntilClosed('\'');
    return scanner.Until(';');
}

} // namespace

SqlStatement ParseSqlStatement(std::string_view text)
{
    Scanner scanner(text);
    SqlStatement statement;
    statement.verb = ReadVerb(scanner);
    statement.table = ReadTable(scanner);

    if (statement.verb == SqlStatement::Verb::Create)
        statement.columns = ReadList(scanner, ReadColumnDefinition);
    // The two lists may differ in length here; InsertRow compares them.
    if (statement.verb == SqlStatement::Verb::Insert) {
        statement.columns = ReadList(scanner, ReadName);
        scanner.Expect({"VALUES"});
        statement.values = ReadList(scanner, ReadLiteral);
    }
    // Text after a complete statement is an error, so two statements cannot be given at once.
    if (!scanner.AtEnd())
        scanner.Fail();
    return statement;
}

std::map<CString, CString, LessNoCase> ParseConnectionString(std::string_view text)
{
    std::map<CString, CString, LessNoCase> attributes;
    for (Scanner scanner(text); !scanner.AtEnd();) {
        const CString key = scanner.Until('=');
        scanner.Expect({"="});
        // emplace leaves an existing entry alone, so the first of several equal keys wins,
        // whatever their case.
        attributes.emplace(key, ReadAttributeValue(scanner));
        if (!scanner.AtEnd())
            scanner.Expect({";"});
    }
    return attributes;
}
