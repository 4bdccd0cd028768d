/*
 * Moves values between a dialog's members and its controls, one control at a time, in the
 * direction that IsSaving gives. Each exchange starts with Prepare, which makes its control the
 * current one. The range and length checks and Fail act on that current control, so a check must
 * come right after the exchange of its value. Fail leaves by an exception that CDialog::UpdateData
 * turns into false: later exchanges do not run, but members already read keep their new values.
 */
#include "platform/ui/data_exchange.h"

#include "platform/ui/boxes.h"
#include "platform/ui/dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    CString digits = Trim(text);
    // from_chars takes no plus sign, so one is dropped here: "+5" gives 5, while "+-5" keeps its
    // plus and is refused.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.erase(0, 1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The number must use up the whole text: "12a" stops at the "a". An empty text or a number out
    // of range sets the error.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

template <class Number>
Number Accept(const CDataExchange& exchange, const std::optional<Number>& number, std::string_view refusal)
{
    if (!number)
        exchange.Fail(refusal);
    return *number;
}

} // namespace

CControl CDataExchange::Prepare(int id)
{
    return m_current.emplace(m_dialog.Item(id));
}

void CDataExchange::Fail(std::string_view message) const
{
    MessageBox(message);
    Current().SetFocus();
    throw Refusal();
}

void DDX_Text(CDataExchange& exchange, int id, CString& value)
{
    const CControl control = exchange.Prepare(id);
    if (exchange.IsSaving())
        value = control.Text();
    else
        control.SetText(value);
}

void DDX_Text(CDataExchange& exchange, int id, int& value)
{
    CString text = std::to_string(value);
    // When saving, this replaces the text made from the old value with that of the control. It
    // also makes the control current, which Accept needs for a refusal.
    DDX_Text(exchange, id, text);
    if (exchange.IsSaving())
        value = Accept(exchange, ParseIntField(text), "请输入一个整数。");
}

void DDX_Text(CDataExchange& exchange, int id, double& value)
{
    CString text = FormatRealField(value);
    DDX_Text(exchange, id, text);
    if (exchange.IsSaving())
        value = Accept(exchange, ParseRealField(text), "请输入一个数。");
}

void DDX_Check(CDataExchange& exchange, int id, bool& value)
{
    const CControl control = exchange.Prepare(id);
    if (exchange.IsSaving())
        value = control.IsChecked();
    else
        control.SetCheck(value);
}

void DDX_Check(CDataExchange& exchange, int id, int& value)
{
    bool checked = value != 0;
    DDX_Check(exchange, id, checked);
    if (exchange.IsSaving())
        value = checked ? 1 : 0;
}

void DDX_Radio(CDataExchange& exchange, int firstId, int& value)
{
    const auto& first = dynamic_cast<QAbstractButton&>(exchange.Prepare(firstId).Widget());
    // The buttons come in the order in which they were added to the group, so the value is a
    // position and not an id.
    const QList<QAbstractButton*> buttons = first.group()->buttons();
    if (exchange.IsSaving())
        value = -1;
    for (int index = 0; index < buttons.size(); ++index) {
        const CControl button(*buttons[index]);
        if (!exchange.IsSaving())
            button.SetCheck(index == value);
        else if (button.IsChecked())
            value = index;
    }
}

void DDV_MinMaxInt(CDataExchange& exchange, int value, int minimum, int maximum)
{
    if (exchange.IsSaving() && (value < minimum || value > maximum))
        exchange.Fail(Format("请输入一个 %d 到 %d 之间的整数。", minimum, maximum));
}

void DDV_MaxChars(CDataExchange& exchange, const CString& value, int characters)
{
    // Set when showing too, so that the limit already holds while the user types.
    exchange.Current().LimitText(characters);
    if (exchange.IsSaving() && std::cmp_greater(CharacterCount(value), characters))
        exchange.Fail(Format("请输入不超过 %d 个字符。", characters));
}

std::optional<int> ParseIntField(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::optional<double> ParseRealField(std::string_view text)
{
    const auto number = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan" as numbers; they are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

CString FormatRealField(double value)
{
    return Format("%.15g", value);
}
