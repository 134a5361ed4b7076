#pragma once
#include <QColor>
#include <QFont>
#include <QString>

enum class TReportObjectKind { Text, Line, Picture, QrCode, RichText };

// How a text object's box follows its text: fixed (clipped), wider for one line of
// text, or higher for the word-wrapped text.
enum class TReportGrow { None, Width, Height };

// Sides of the frame drawn around an object.
enum TReportFrameSide { frLeft = 1, frTop = 2, frRight = 4, frBottom = 8, frAll = 15 };

// One object of a band. Positions and sizes are in 1/96 inch from the band's top left
// corner. Text holds literal text with [expression] parts (of a rich-text object: HTML
// that code puts there, printed as it stands and never read as expressions); an empty text of an object
// bound to DataSet and DataField shows the field's value. The members are set by the
// template reader and may be changed by code between runs.
class TSYS_ReportObject {
public:
  TSYS_ReportObject(TReportObjectKind nKind, QString sName) : nKind(nKind), sName(std::move(sName)) {}

  TReportObjectKind Kind() const { return nKind; }
  const QString& Name() const { return sName; }

  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  QString Text;
  QString DataSet, DataField;
  QString DisplayFormat; // FormatCurr/FormatFloat/FormatDateTime pattern of the values shown
  QFont Font;
  Qt::Alignment Align = Qt::AlignLeft | Qt::AlignTop;
  bool WordWrap = true;
  TReportGrow Grow = TReportGrow::None;
  QColor Color = Qt::black;
  QColor Fill;   // invalid: transparent
  int Frame = 0; // TReportFrameSide flags
  double FrameWidth = 1;
  QColor FrameColor = Qt::black;
  QString Picture; // file of a picture object
  bool KeepAspect = true;
  QString Tag, Description; // handed to the preview's click

private:
  TReportObjectKind nKind;
  QString sName;
};
