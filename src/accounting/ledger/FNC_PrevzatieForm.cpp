/*
 * Shows how far the journal of the working year has been taken over, and lets the user choose the
 * source groups for the next take-over. The constructor builds one row per group, FInit switches
 * off the groups of modules not in use, and FStavDennika counts the lines and fills the labels.
 * Its result steers the OK button, both at the opening and after each click on a box. Skupiny then
 * hands the choice on as plain flags.
 */
#include "accounting/ledger/FNC_PrevzatieForm.h"

#include "accounting/ledger/UCT_PrevzatiePohybov.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The label shows 0 until FStavDennika writes the first real count into it.
QLabel* Pocet(QWidget* pParent, const char* sName) {
  auto* p = new QLabel(QStringLiteral("0"), pParent);
  p->setObjectName(QLatin1String(sName));
  p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return p;
}

} // namespace

TFNC_PrevzatieForm::TFNC_PrevzatieForm() {
  setObjectName(QStringLiteral("FNC_PrevzatieForm"));
  setWindowTitle(QStringLiteral("Prevzatie účtovných pohybov"));
  btnOK->setText(QStringLiteral("Prevziať"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pGrid = new QGridLayout(PanelClient);
  auto* pNadpis = new QLabel(QStringLiteral("S T A V   D E N N Í K A"), PanelClient);
  QFont bold = pNadpis->font();
  bold.setBold(true);
  pNadpis->setFont(bold);
  pNadpis->setAlignment(Qt::AlignCenter);
  pGrid->addWidget(pNadpis, 0, 0, 1, 4);
  // The pointer fields are references to the form's members, so the loop below stores each new
  // widget straight into its member.
  struct TRiadok {
    QCheckBox*& pBox;
    const char* sBox;
    const char* sText;
    QLabel*& pPrevzate;
    const char* sPrevzate;
    QLabel*& pSpolu;
    const char* sSpolu;
  };
  const TRiadok aRiadky[] = {
      {chkDoklady, "chkDoklady", "Finančné doklady", lblDoklady1, "lblDoklady1", lblDoklady2, "lblDoklady2"},
      {chkMajetok, "chkMajetok", "Majetok", lblMajetok1, "lblMajetok1", lblMajetok2, "lblMajetok2"},
      {chkSklad, "chkSklad", "Sklad", lblSklad1, "lblSklad1", lblSklad2, "lblSklad2"},
      {chkMzdy, "chkMzdy", "Mzdy", lblMzdy1, "lblMzdy1", lblMzdy2, "lblMzdy2"},
  };
  int nRiadok = 1;
  for (const TRiadok& r : aRiadky) {
    r.pBox = new QCheckBox(QString::fromUtf8(r.sText), PanelClient);
    r.pBox->setObjectName(QLatin1String(r.sBox));
    r.pBox->setChecked(true);
    // The signal clicked comes from the user's clicks and not from setChecked, so FInit can set
    // the boxes without starting a count for each.
    connect(r.pBox, &QCheckBox::clicked, this, [this] { chkDokladyClick(); });
    r.pPrevzate = Pocet(PanelClient, r.sPrevzate);
    r.pSpolu = Pocet(PanelClient, r.sSpolu);
    pGrid->addWidget(r.pBox, nRiadok, 0);
    pGrid->addWidget(r.pPrevzate, nRiadok, 1);
    pGrid->addWidget(new QLabel(QStringLiteral("prevzatých pohybov z"), PanelClient), nRiadok, 2);
    pGrid->addWidget(r.pSpolu, nRiadok, 3);
    ++nRiadok;
  }
}

bool TFNC_PrevzatieForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // A non-empty text is the reason why a take-over is not possible now; it is reported and the
  // dialog does not open.
  if (const QString sOdmietnutie = TUCT_PrevzatiePohybov::Odmietnutie(); !sOdmietnutie.isEmpty()) {
    SYS_Error->SetFail(sOdmietnutie);
    return false;
  }
  // A module that is not installed has no lines to take over.
  for (const auto& [pBox, sParam] : {std::pair{chkMzdy, SYS_Global->sgMzdy}, std::pair{chkSklad, SYS_Global->sgSklad}}) {
    const QString sHodnota = SYS_Global->GetGlobalVar(sParam);
    // Only the value "1" enables the box; an empty variable counts as "0". A disabled box is also
    // unchecked, so its group adds nothing to the open lines and is not passed on by Skupiny.
    pBox->setEnabled((sHodnota.isEmpty() ? QStringLiteral("0") : sHodnota) == QLatin1String("1"));
    pBox->setChecked(pBox->isEnabled());
  }
  // The count has to follow the setting of the boxes, as it adds up checked groups only. With 0
  // the dialog opens with OK disabled; with -1 it does not open.
  const int n = FStavDennika();
  btnOK->setEnabled(n > 0);
  return n >= 0;
}

// One query returns a single row of eight counts, a total and a taken-over count for each group.
// The group follows from the folder class of the source document prv_doklad, while the year is
// that of the journal record itself.
int TFNC_PrevzatieForm::FStavDennika() {
  const TSYS_WaitCursor cursor;
  try {
    // Lines whose source has no folder are in no count, as the plain comparisons
    // leave them out; the take-over takes them with the financial documents.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT count(*) FILTER (WHERE z.trieda <> 506 AND z.trieda <> 707 AND z.trieda <> 923), "
                       "count(*) FILTER (WHERE z.trieda <> 506 AND z.trieda <> 707 AND z.trieda <> 923 AND d.prevzaty = 'A'), "
                       "count(*) FILTER (WHERE z.trieda = 506), count(*) FILTER (WHERE z.trieda = 506 AND d.prevzaty = 'A'), "
                       "count(*) FILTER (WHERE z.trieda = 707), count(*) FILTER (WHERE z.trieda = 707 AND d.prevzaty = 'A'), "
                       "count(*) FILTER (WHERE z.trieda = 923), count(*) FILTER (WHERE z.trieda = 923 AND d.prevzaty = 'A') "
                       "FROM ksz.dennik d LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = d.cislo_subjektu "
                       "LEFT OUTER JOIN ksz.subjekty subprv ON subprv.cislo_subjektu = d.prv_doklad "
                       "LEFT OUTER JOIN ksz.zlozky z ON z.cislo_zlozky = subprv.zlozka WHERE subjekty.rok = :rok"),
        {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
    // The order must follow the query's columns: 0 and 1 documents, 2 and 3 assets (506), 4 and 5
    // stock (707), 6 and 7 wages (923).
    const struct {
      QCheckBox* pBox;
      QLabel *pPrevzate, *pSpolu;
    } aSkupiny[] = {{chkDoklady, lblDoklady1, lblDoklady2},
                    {chkMajetok, lblMajetok1, lblMajetok2},
                    {chkSklad, lblSklad1, lblSklad2},
                    {chkMzdy, lblMzdy1, lblMzdy2}};
    int nOtvorene = 0, i = 0;
    for (const auto& s : aSkupiny) {
      const qint64 nSpolu = r.AsInteger(0, i), nPrevzate = r.AsInteger(0, i + 1);
      i += 2;
      s.pSpolu->setText(QString::number(nSpolu));
      s.pPrevzate->setText(QString::number(nPrevzate));
      // An unchecked group still shows its counts but is left out of the sum. With documents 7 of
      // 10 and assets 5 of 5 checked, the result is 3 + 0 = 3.
      if (s.pBox->isChecked())
        nOtvorene += int(nSpolu - nPrevzate);
    }
    return nOtvorene;
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri prehľadávaní denníka !\r\rChybové hlásenie:\r") +
                       ExceptionText(std::current_exception()));
    // Negative, so that callers can tell a failed read from a journal with nothing left to take
    // over.
    return -1;
  }
}

// A failed count gives -1 and so disables OK too.
void TFNC_PrevzatieForm::chkDokladyClick() { btnOK->setEnabled(FStavDennika() > 0); }

// The flags are passed by position, so their order has to match the fields of TSkupiny.
TUCT_PrevzatiePohybov::TSkupiny TFNC_PrevzatieForm::Skupiny() const {
  return {chkDoklady->isChecked(), chkMajetok->isChecked(), chkSklad->isChecked(), chkMzdy->isChecked()};
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_PrevzatieForm);
