// The pictures of the chamfer dialog. Each is a Painter.
#pragma once

class QPainter;

void PaintBlank(QPainter& painter, int width, int height);
void PaintLetterC(QPainter& painter, int width, int height);
void PaintTimesSign(QPainter& painter, int width, int height);
void PaintDegreeSign(QPainter& painter, int width, int height);

// A chamfered corner whose leader ends in the upper right, where the shelf's picture begins.
void PaintLeader(QPainter& painter, int width, int height);
void PaintShelf(QPainter& painter, int width, int height);
