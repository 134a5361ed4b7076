/*
 * Makes the pieces shared by dialogs of this kind and hands the widgets back through the caller's
 * pointers. No click handler is connected here.
 */
#include "reports/health/REP_ZPExport.h"

#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* TREP_ZPExport::Stlpec(QWidget* pRodic, const QString& sPoznamka, QPushButton*& btnExport,
                                   QLabel*& Label1) {
  auto* pStlpec = new QVBoxLayout;
  btnExport = new QPushButton(QStringLiteral("Export ..."), pRodic);
  btnExport->setObjectName(QStringLiteral("btnExport"));
  QFont font = btnExport->font();
  font.setBold(true);
  btnExport->setFont(font);
  // Enter in a field moves on; it never writes the batch.
  btnExport->setAutoDefault(false);
  Label1 = new QLabel(sPoznamka, pRodic);
  Label1->setObjectName(QStringLiteral("Label1"));
  pStlpec->addWidget(btnExport);
  pStlpec->addWidget(Label1);
  // The stretch takes the spare height, which keeps the button and the note at the top.
  pStlpec->addStretch();
  return pStlpec;
}

void TREP_ZPExport::Riadok(QGridLayout* g, int n, const char* sPopis, QWidget* p) {
  // The label is created on the field's parent, so p must already have one.
  g->addWidget(new QLabel(QString::fromUtf8(sPopis), p->parentWidget()), n, 0);
  g->addWidget(p, n, 1);
}

SYS_Layout::TItem TREP_ZPExport::Datum(const char* sPole, const char* sMeno, TSYS_DBDateEdit*& pEditor) {
  SYS_Layout::TItem item = SYS_Layout::MakeItem(SYS_Layout::TKind::Date, QLatin1String(sPole));
  // Runs later, when the editor exists: the pointer behind pEditor and the text sMeno must both
  // live until then. The cast is unchecked and relies on the Date kind producing a
  // TSYS_DBDateEdit.
  item.fDo = [&pEditor, sMeno](QWidget* p) {
    pEditor = static_cast<TSYS_DBDateEdit*>(p);
    p->setObjectName(QLatin1String(sMeno));
  };
  return item;
}
