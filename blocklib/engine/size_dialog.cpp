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
    struct Row {
        int id;
        ControlKind kind;
        unsigned text; // 0 for none
        DialogRect chinesePlace;
        DialogRect englishPlace;
    };
    constexpr Row kRows[] = {
        {IDC_STATIC, GroupBox, kScaleGroupText, {5, 6, 87, 51}, {3, 4, 91, 50}},
        {IDC_STATIC, Label, kScaleXText, {11, 22, 30, 11}, {7, 20, 49, 12}},
        {kScaleXField, Edit, 0, {42, 20, 47, 12}, {57, 20, 34, 12}},
        {IDC_STATIC, Label, kScaleYText, {10, 39, 29, 12}, {7, 37, 49, 12}},
        {kScaleYField, Edit, 0, {42, 37, 47, 12}, {57, 37, 34, 12}},
        {IDC_STATIC, GroupBox, kSizeGroupText, {97, 6, 86, 52}, {97, 4, 71, 50}},
        {IDC_STATIC, Label, kSizeXText, {102, 21, 30, 11}, {101, 20, 24, 12}},
        {kSizeXField, Edit, 0, {134, 20, 45, 12}, {126, 20, 39, 12}},
        {IDC_STATIC, Label, kSizeYText, {102, 39, 29, 12}, {101, 37, 24, 12}},
        {kSizeYField, Edit, 0, {134, 38, 45, 12}, {126, 37, 39, 12}},
        {kKeepRatioBox, CheckBox, kKeepRatioText, {8, 65, 83, 12}, {7, 58, 83, 12}},
        {kExplodeBox, CheckBox, kExplodeText, {102, 65, 50, 12}, {101, 58, 65, 12}},
        {IDOK, Button, kOkText, {35, 83, 39, 13}, {33, 75, 39, 13}},
        {IDCANCEL, Button, kCancelText, {108, 83, 39, 13}, {99, 75, 39, 13}},
    };
    const bool english = SystemLanguage() == Language::English;
    DialogTemplate layout{LoadResString(kSizeCaption), english ? 171 : 189, english ? 92 : 102, {}};
    for (const Row& row : kRows) {
        layout.controls.push_back({row.id, row.kind, row.text ? LoadResString(row.text) : "",
                                   english ? row.englishPlace : row.chinesePlace});
    }
    return layout;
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
    // In binary, 2010 / 2000 falls just short of 1.005, which must not cost it a thousandth.
    constexpr double kRoundingError = 1e-14;
    const double thousandths = x * 1000;
    return std::floor(thousandths + std::abs(thousandths) * kRoundingError) * 0.001;
}

} // namespace

BlockSizeDialog::BlockSizeDialog(double blockSizeX, double blockSizeY, QWidget* parent)
    : CDialog(Layout(), parent), m_x{kSizeXField, kScaleXField, blockSizeX}, m_y{kSizeYField, kScaleYField,
                                                                                 blockSizeY}
{
    Watch(kSizeXField, Notification::Edited, [this] { OnChangeSizeX(); });
    Watch(kSizeYField, Notification::Edited, [this] { OnChangeSizeY(); });
    Watch(kScaleXField, Notification::Edited, [this] { OnChangeScaleX(); });
    Watch(kScaleYField, Notification::Edited, [this] { OnChangeScaleY(); });
    Watch(kKeepRatioBox, Notification::Clicked, [this] { OnClickKeepRatio(); });
    On(kExplodeBox, Notification::Clicked, [this] { OnClickExplode(); });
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

void BlockSizeDialog::OnClickExplode()
{
    m_explode = Item(kExplodeBox).IsChecked();
}

std::optional<double> BlockSizeDialog::KeptFactor() const
{
    if (!m_keepRatio)
        return std::nullopt;
    return m_leaderScaleGiven ? m_leader->scale : ScaleFactor(m_leader->size, m_leader->blockSize);
}

// The typed size stands while the fields of the other follow the rounded factor; the block itself takes the
// exact one.
void BlockSizeDialog::ChangeSize(Axis& changed, Axis& other)
{
    changed.scale = RoundDown3(ScaleFactor(changed.size, changed.blockSize));
    FollowScale(changed, other);
    if (m_keepRatio)
        other.size = RoundDown3(other.size);
}

void BlockSizeDialog::ChangeScale(Axis& changed, Axis& other)
{
    changed.size = changed.blockSize * changed.scale;
    FollowScale(changed, other);
    m_leaderScaleGiven = true;
}

void BlockSizeDialog::FollowScale(const Axis& leader, Axis& follower)
{
    m_leader = &leader;
    m_leaderScaleGiven = false;
    if (m_keepRatio) {
        follower.scale = leader.scale;
        follower.size = follower.scale * follower.blockSize;
    }
}
