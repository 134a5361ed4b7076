#pragma once
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TSYS_DBDateEdit;
namespace SYS_Layout {
struct TItem;
}

// The right column of a health-insurer report's dialog: the bold "Export ..." button
// that writes the insurer's batch, above the note sPoznamka on how the batch is sent.
class TREP_ZPExport {
public:
  // The column on pRodic; btnExport and Label1 get its button and note.
  static QVBoxLayout* Stlpec(QWidget* pRodic, const QString& sPoznamka, QPushButton*& btnExport, QLabel*& Label1);
  // Row n of the dialog's left grid g: the label sPopis, then the field p (on its parent).
  static void Riadok(QGridLayout* g, int n, const char* sPopis, QWidget* p);
  // The date editor of field sPole, named sMeno and handed to pEditor once made.
  static SYS_Layout::TItem Datum(const char* sPole, const char* sMeno, TSYS_DBDateEdit*& pEditor);
};
