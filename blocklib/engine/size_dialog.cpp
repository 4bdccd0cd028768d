#include "blocklib/engine/size_dialog.h"

#include "blocklib/engine/block_size.h"
#include "blocklib/engine/texts.h"
#include "modulekit/string_table.h"
#include "platform/system/language.h"

#include <QPainter>

#include <cmath>

namespace {

enum ControlId {
    kKeepRatioBox = 12001,
    kExplodeBox = 12002,
    kSizeXField = 12006,
    kSizeYField = 12007,
    kScaleXField = 12008,
    kScaleYField = 12009,
};

DialogTemplate Layout()
{
    using enum ControlKind;
    // The English labels of the scale factors are longer, and push all that stands to their right.
    const int more = SystemLanguage() == Language::English ? 20 : 0;
    return {LoadResString(kSizeCaption),
            189 + more,
            102,
            {
                {IDC_STATIC, GroupBox, LoadResString(kScaleGroupText), {5, 6, 87 + more, 52}},
                {IDC_STATIC, Label, LoadResString(kScaleXText), {11, 20, 30 + more, 12}},
                {kScaleXField, Edit, "", {42 + more, 20, 47, 12}},
                {IDC_STATIC, Label, LoadResString(kScaleYText), {11, 38, 30 + more, 12}},
                {kScaleYField, Edit, "", {42 + more, 38, 47, 12}},
                {IDC_STATIC, GroupBox, LoadResString(kSizeGroupText), {97 + more, 6, 86, 52}},
                {IDC_STATIC, Label, LoadResString(kSizeXText), {102 + more, 20, 30, 12}},
                {kSizeXField, Edit, "", {134 + more, 20, 45, 12}},
                {IDC_STATIC, Label, LoadResString(kSizeYText), {102 + more, 38, 30, 12}},
                {kSizeYField, Edit, "", {134 + more, 38, 45, 12}},
                {kKeepRatioBox, CheckBox, LoadResString(kKeepRatioText), {8, 65, 83, 12}},
                {kExplodeBox, CheckBox, LoadResString(kExplodeText), {102 + more, 65, 77, 12}},
                {IDOK, Button, LoadResString(kOkText), {35 + more / 2, 83, 39, 13}},
                {IDCANCEL, Button, LoadResString(kCancelText), {108 + more / 2, 83, 39, 13}},
            }};
}

// A small square that grows into a large one.
void PaintIcon(QPainter& painter, int width, int height)
{
    painter.setPen(QPen(Qt::darkBlue, 2));
    painter.drawRect(2, 2, width - 4, height - 4);
    painter.fillRect(2, height / 2, width / 2 - 2, height / 2 - 2, Qt::darkBlue);
    painter.drawLine(width / 2, height / 2, width - 2, 2);
}

double RoundDown3(double x)
{
    return std::floor(x * 1000) * 0.001;
}

} // namespace

BlockSizeDialog::BlockSizeDialog(double blockSizeX, double blockSizeY, QWidget* parent)
    : CDialog(Layout(), parent), m_x{kSizeXField, kScaleXField, blockSizeX}, m_y{kSizeYField, kScaleYField,
                                                                                 blockSizeY}
{
    Watch(kSizeXField, Notification::Edited, [this] { OnChangeSize(m_x, m_y); });
    Watch(kSizeYField, Notification::Edited, [this] { OnChangeSize(m_y, m_x); });
    Watch(kScaleXField, Notification::Edited, [this] { OnChangeScale(m_x, m_y); });
    Watch(kScaleYField, Notification::Edited, [this] { OnChangeScale(m_y, m_x); });
    Watch(kKeepRatioBox, Notification::Clicked, [this] { FollowScale(m_x, m_y); });
}

void BlockSizeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(PaintIcon);
}

void BlockSizeDialog::DoDataExchange(CDataExchange& exchange)
{
    DDX_Check(exchange, kExplodeBox, m_explode);
    DDX_Check(exchange, kKeepRatioBox, m_keepRatio);
    for (Axis* axis : {&m_x, &m_y}) {
        DDX_Text(exchange, axis->scaleField, axis->scale);
        DDX_Text(exchange, axis->sizeField, axis->size);
        if (exchange.IsSaving() && !std::isnormal(ScaleFactor(axis->size, axis->blockSize)))
            exchange.Fail(LoadResString(kUnfitSizeText));
    }
}

void BlockSizeDialog::Watch(int id, Notification notification, const std::function<void()>& handler)
{
    On(id, notification, [=, this] {
        const std::pair<int, double&> fields[] = {{kSizeXField, m_x.size},
                                                  {kSizeYField, m_y.size},
                                                  {kScaleXField, m_x.scale},
                                                  {kScaleYField, m_y.scale}};
        // A number that is half typed keeps its last value; only OK complains of it.
        for (const auto& [field, value] : fields)
            value = ParseRealField(Item(field).Text()).value_or(value);
        m_keepRatio = Item(kKeepRatioBox).IsChecked();
        handler();
        for (const auto& [field, value] : fields) {
            if (field != id)
                Item(field).SetText(FormatRealField(value));
        }
    });
}

void BlockSizeDialog::OnChangeSize(Axis& changed, Axis& other) const
{
    changed.scale = RoundDown3(ScaleFactor(changed.size, changed.blockSize));
    FollowScale(changed, other);
    if (m_keepRatio)
        other.size = RoundDown3(other.size);
}

void BlockSizeDialog::OnChangeScale(Axis& changed, Axis& other) const
{
    changed.size = changed.blockSize * changed.scale;
    FollowScale(changed, other);
}

void BlockSizeDialog::FollowScale(const Axis& leader, Axis& follower) const
{
    if (m_keepRatio) {
        follower.scale = leader.scale;
        follower.size = follower.scale * follower.blockSize;
    }
}
