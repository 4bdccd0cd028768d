// Dragging the texts of a chamfer annotation into place, with the leader as a rubber band.
#pragma once

#include "annotation/chamfer/leader_shape.h"
#include "hostlib/owners.h"

// In the UCS.
struct Placement {
    Leader leader;
    TextDirection direction;
    sds_matrix transform; // takes the texts from the origin to the cursor
};

// The texts lie unturned at the world's origin, and stay there. Nothing when the draftsman gives up.
std::optional<Placement> DragTexts(const SelectionSet& texts, const LeaderRequest& request);

// The right button turns the texts of a running drag, and those of the annotations that follow.
int DaoJiaoHostCallback(int event);
