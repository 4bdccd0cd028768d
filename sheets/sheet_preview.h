// The pictures of the sheet-setup dialog.
#pragma once

class CPaperSetDlg;
class QPainter;

// A sketch of the sheet that the dialog describes, in an area of that many pixels.
void PaintSheetPreview(QPainter& painter, int width, int height, const CPaperSetDlg& sheet);
void PaintSheetIcon(QPainter& painter, int width, int height);
