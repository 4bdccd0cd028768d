// The dialog in which the user gives a library block its size, or its scale factors.
#pragma once

#include "platform/ui/dialog.h"

#include <optional>

class BlockSizeDialog : public CDialog {
public:
    BlockSizeDialog(double blockSizeX, double blockSizeY, QWidget* parent);

    double SizeX() const { return m_x.size; }
    double SizeY() const { return m_y.size; }
    // With the ratio kept, the one factor of both axes: that of the size or the scale that the user gave
    // last, of which the fields show the other axis rounded. Nothing when each axis has its own size.
    std::optional<double> KeptFactor() const;
    bool Explodes() const { return m_explode; }

private:
    struct Axis {
        int sizeField;
        int scaleField;
        double blockSize;
        double size = blockSize;
        double scale = 1;
    };

    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;

    // Runs the handler between reading all controls and showing the members in all but the one in use.
    void Watch(int id, Notification notification, const std::function<void()>& handler);
    void OnChangeSizeX() { ChangeSize(m_x, m_y); }
    void OnChangeSizeY() { ChangeSize(m_y, m_x); }
    void OnChangeScaleX() { ChangeScale(m_x, m_y); }
    void OnChangeScaleY() { ChangeScale(m_y, m_x); }
    void OnClickKeepRatio() { FollowScale(m_x, m_y); }
    void OnClickExplode();

    void ChangeSize(Axis& changed, Axis& other);
    void ChangeScale(Axis& changed, Axis& other);
    void FollowScale(const Axis& leader, Axis& follower);

    bool m_explode = false;
    bool m_keepRatio = false;
    Axis m_x;
    Axis m_y;
    // The axis whose field the user changed last, and whether that was its scale.
    const Axis* m_leader = &m_x;
    bool m_leaderScaleGiven = false;
};
