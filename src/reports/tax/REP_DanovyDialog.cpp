/*
 * Provides parts from which tax report dialogs are put together: date edits that can be empty, the
 * export box, the employer's edits and the company's contact data. TRiadky carries a panel's grid
 * and its next free row, so calls to Riadok and Zamestnavatel stack downwards in the order made.
 * NaplnZamestnavatela fills the employer's edits and so has to come after Zamestnavatel has
 * created them.
 */
#include "reports/tax/REP_DanovyDialog.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The first day a date edit offers, shown as an empty edit: no date.
const QDate dZiadny(1900, 1, 1);

} // namespace

// Qt shows the special text in place of the minimum date, so the edit looks blank at dZiadny. The
// text is a space because an empty one would turn this display off.
QDateEdit* TREP_DanovyDialog::PrazdnyDatum(QWidget* pRodic, const char* sMeno) {
  QDateEdit* p = CreateDateEdit(pRodic, sMeno);
  p->setMinimumDate(dZiadny);
  p->setSpecialValueText(S(" "));
  p->setDate(dZiadny);
  return p;
}

// The day dZiadny can't serve as a real date, since it is read back as none.
QDate TREP_DanovyDialog::Datum(const QDateEdit* p) { return p->date() == dZiadny ? QDate() : p->date(); }

QPushButton* TREP_DanovyDialog::ExportBox(TREP_ParamForm& f, QHBoxLayout* pRiadky,
                                          const std::function<void()>& fExport, bool bOdovzdanie) {
  auto* pBevel = new QFrame(f.PanelClient);
  pBevel->setFrameShape(QFrame::VLine);
  pRiadky->addWidget(pBevel);
  auto* pExport = new QGroupBox(f.PanelClient);
  auto* pExportL = new QVBoxLayout(pExport);
  // Alt+E starts the export from anywhere in the dialog.
  auto* btnExport = new QPushButton(S("&Export ..."), pExport);
  btnExport->setObjectName(S("btnExport"));
  QFont font(S("Tahoma"));
  font.setBold(true);
  btnExport->setFont(font);
  // With f as the context object the connection ends when f is destroyed, so fExport isn't called
  // after that.
  QObject::connect(btnExport, &QPushButton::clicked, &f, fExport);
  pExportL->addWidget(btnExport);
  pExportL->addWidget(new QLabel(S("Elektronický XML\nformát výkazu,\nposielanie cez eDane / portál FSSR"), pExport));
  if (bOdovzdanie)
    pExportL->addWidget(f.CreateEDane(pExport));
  pExportL->addStretch();
  pRiadky->addWidget(pExport, 0, Qt::AlignTop);
  return btnExport;
}

// The strings are returned in the order TFirma takes them, so the two have to change together.
TREP_DanovyDialog::TFirma TREP_DanovyDialog::Firma(int nRok) {
  auto q = CreateQuery();
  q->SQL = QStringList{S("SELECT dic, ulica, cislo, psc, obec, telefon, email, fax FROM ksz.firma WHERE rok = :rok")};
  q->SetParam(S("rok"), nRok);
  q->Open();
  // A year without a row in the table gives empty strings for all the values, without asking for a
  // field.
  const auto firma = [&q](const char* s) { return q->IsEmpty() ? QString() : q->FieldByName(S(s)).AsString(); };
  return {firma("dic"),     firma("ulica"), firma("cislo"), firma("psc"),
          firma("obec"),    firma("telefon"), firma("email"), firma("fax")};
}

TREP_DanovyDialog::TRiadky TREP_DanovyDialog::TRiadky::Panel(QWidget* pPanel) {
  pPanel->setMinimumSize(743, 299);
  auto* pOkno = new QHBoxLayout(pPanel);
  auto* g = new QGridLayout;
  // The stretch gives added width to the rows; whatever is added to pOkno later stands to their
  // right.
  pOkno->addLayout(g, 1);
  return TRiadky{pPanel, g, 0, pOkno};
}

void TREP_DanovyDialog::TRiadky::Riadok(const char* sPopis, QWidget* p) {
  g->addWidget(new QLabel(S(sPopis), pRodic), r, 0);
  // The widget spans columns 1 to 3, the width of the three edits that Zamestnavatel lays side by
  // side.
  g->addWidget(p, r++, 1, 1, 3);
}

// Each group takes two grid rows, its caption and below it the edits from column 1. The pointers
// come by reference, so the caller's own variables receive the new edits. Object names join prefix
// and suffix: the prefix "edt" would give "edtPriezvisko".
void TREP_DanovyDialog::TRiadky::Zamestnavatel(const char* sPredpona, QLineEdit*& pPriezvisko, QLineEdit*& pMeno,
                                               QLineEdit*& pTitul, QLineEdit*& pObchodne, QLineEdit*& pForma) {
  const auto skupina = [this, sPredpona](const char* sPopis, const QList<std::pair<QLineEdit**, const char*>>& aEdity) {
    g->addWidget(new QLabel(S(sPopis), pRodic), r++, 0, 1, 4);
    for (int i = 0; i < aEdity.size(); ++i) {
      *aEdity[i].first = CreateTextEdit(pRodic, (QLatin1String(sPredpona) + QLatin1String(aEdity[i].second)).toLatin1().constData());
      g->addWidget(*aEdity[i].first, r, i + 1);
    }
    ++r;
  };
  skupina("Fyzická osoba (priezvisko, meno, titul)", {{&pPriezvisko, "Priezvisko"}, {&pMeno, "Meno"}, {&pTitul, "Titul"}});
  skupina("Právnická osoba (obchodné meno, právna forma)", {{&pObchodne, "Obchodne"}, {&pForma, "Forma"}});
}

void TREP_DanovyDialog::NaplnZamestnavatela(QLineEdit* pPriezvisko, QLineEdit* pMeno, QLineEdit* pTitul,
                                            QLineEdit* pObchodne, QLineEdit* pForma) {
  // Only the edits of the company's own kind, natural person or legal entity, are filled; the
  // others are left as they are.
  if (SYS_Global->JeFirmaFO()) {
    pPriezvisko->setText(SYS_Global->GetUdajFirmy(S("FO_PRIEZVISKO")));
    pMeno->setText(SYS_Global->GetUdajFirmy(S("FO_MENO")));
    pTitul->setText(SYS_Global->GetUdajFirmy(S("FO_TITUL")));
  } else {
    pObchodne->setText(SYS_Global->GetUdajFirmy(S("FIRMA_NAZOV")));
    pForma->setText(GetMzdyVarS(S("PRAVNA_FORMA_DU")));
  }
}
