/*
 * Builds the gross wages form on top of the shared income form: a further header row, a group of
 * 31 day boxes with their count, and three information labels under the lines. The count is
 * refreshed when a day box is left, when the whole month is marked and when the form or its lines
 * change mode. The labels take their totals from one of two places: after a save of the visible
 * form from a read queued for the commit and kept in poUlozeni, otherwise from a query made on the
 * spot. Informacie uses the kept totals up, so they serve one refresh.
 */
#include "payroll/inputs/MZD_HrubeMzdyForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QPointer>
#include <utility>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }

// Day 7 gives the check box of field dohoda_odp_d7 with the caption "7.", so the number must match
// the column's suffix.
SYS_Layout::TItem Den(int d) {
  return Check(QStringLiteral("dohoda_odp_d%1").arg(d), QStringLiteral("%1.").arg(d));
}
} // namespace

TMZD_HrubeMzdyForm::TMZD_HrubeMzdyForm()
    : TMZD_PrijemForm(TMZD_PrijemZaznam::HrubeMzdy(), "MZD_HrubeMzdyForm", S("Hrubé mzdy")) {
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Dohoda:", Edit(S("dohoda")).ReadOnly(), "Prihlásený na ZP:", Edit(S("zp")).ReadOnly());
  auto* pDni = new QGroupBox(S("Dni, na ktoré je dohodár prihlásený na ZP (len dohodár)"), tsMain);
  pDni->setObjectName(S("gbDohoda"));
  TSYS_FormLayout(pDni, Hlavicka)
      .Row(Den(1), Den(2), Den(3), Den(4), Den(5), Den(6), Den(7), Den(8), Den(9), Den(10), Den(11))
      .Row(Den(12), Den(13), Den(14), Den(15), Den(16), Den(17), Den(18), Den(19), Den(20), Den(21), Den(22))
      .Row(Den(23), Den(24), Den(25), Den(26), Den(27), Den(28), Den(29), Den(30), Den(31));
  auto* pSpolu = new QWidget(pDni);
  auto* pRiadok = new QHBoxLayout(pSpolu);
  pRiadok->setContentsMargins(0, 0, 0, 0);
  pRiadok->addWidget(new QLabel(S("Počet dní spolu:"), pSpolu));
  lblPocet = new QLabel(S("0"), pSpolu);
  lblPocet->setObjectName(S("lblPocet"));
  pRiadok->addWidget(lblPocet);
  pRiadok->addStretch();
  btnCelyMesiac = new QPushButton(S("Označiť celý mesiac"), pSpolu);
  btnCelyMesiac->setObjectName(S("btnCelyMesiac"));
  pRiadok->addWidget(btnCelyMesiac);
  auto* pDniGrid = qobject_cast<QGridLayout*>(pDni->layout());
  // The row is placed below the last one the layout builder made; a column span of -1 stretches it
  // to the right edge of the grid.
  pDniGrid->addWidget(pSpolu, pDniGrid->rowCount(), 0, 1, -1);
  if (auto* pGrid = qobject_cast<QGridLayout*>(tsMain->layout()))
    pGrid->addWidget(pDni, pGrid->rowCount(), 0, 1, -1);
  else
    tsMain->layout()->addWidget(pDni);
  connect(btnCelyMesiac, &QPushButton::clicked, this, &TMZD_HrubeMzdyForm::btnCelyMesiacClick);
  // The count is taken on leaving a box, through the record and not from the widgets. The lambda
  // drops the number PocitajDniDohody returns.
  for (int d = 1; d <= 31; ++d)
    TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("dohoda_odp_d%1").arg(d), this, [this] { PocitajDniDohody(); });

  auto* pInfo = new QWidget(PolozkaPanel);
  pInfo->setObjectName(S("pnlInfo"));
  auto* pInfoRiadok = new QHBoxLayout(pInfo);
  pInfoRiadok->setContentsMargins(8, 2, 8, 2);
  const auto stitok = [&](const char* sMeno, const char* sText) {
    auto* p = new QLabel(S(sText), pInfo);
    p->setObjectName(S(sMeno));
    pInfoRiadok->addWidget(p);
    return p;
  };
  lblDovol = stitok("lblDovol", "Dovol:");
  lblNemoc = stitok("lblNemoc", "Nemoc:");
  lblLekar = stitok("lblLekar", "Návšteva lekára:");
  pInfoRiadok->addStretch();
  qobject_cast<QVBoxLayout*>(PolozkaPanel->layout())->addWidget(pInfo);
  // Comes last, because the mode handlers write into lblPocet and the information labels, which
  // must exist by then.
  FormCreate();
}

int TMZD_HrubeMzdyForm::PocitajDniDohody() {
  const int n = Prijem().PocetDniDohody();
  lblPocet->setText(QString::number(n));
  return n;
}

// The base goes first: when it refuses the mode, the count on screen stays as it was.
bool TMZD_HrubeMzdyForm::FRezim(const QString& sRezim) {
  if (!TMZD_PrijemForm::FRezim(sRezim))
    return false;
  PocitajDniDohody();
  return true;
}

bool TMZD_HrubeMzdyForm::FRezimPolozka(const QString& sRezim) {
  PocitajDniDohody();
  // In mode "I" the labels keep their text, and totals waiting in poUlozeni are left for the next
  // change to another mode.
  if (sRezim != QLatin1String("I"))
    Informacie();
  return TMZD_PrijemForm::FRezimPolozka(sRezim);
}

bool TMZD_HrubeMzdyForm::MesiacInformacii() const {
  // The first two conditions guard the field access: the month is read only when the header holds
  // a row.
  return Hlavicka.Active() && !Hlavicka.IsEmpty() && int(Hlavicka.FieldByName(S("mesiac")).AsInteger()) == GetMzdyMesiac();
}

bool TMZD_HrubeMzdyForm::FAfterUpdate() {
  // Totals of an earlier save are dropped before anything can return, so neither a refused save
  // nor one of a hidden form leaves old numbers for Informacie.
  poUlozeni.reset();
  if (!TMZD_PrijemForm::FAfterUpdate())
    return false;
  if (!isVisible())
    return true;
  // After everything the save wrote: the doctor's visits count the lines just saved.
  // Whether the labels show them is decided after the commit (the payroll month is
  // then read outside the transaction, as the labels always read it).
  const TSYS_Connection::TRead r = TSYS_MzdyVyhladanie::CitanieSumarnych(
      int(Hlavicka.FieldByName(S("pracovnik")).AsInteger()), int(Hlavicka.FieldByName(S("zmluva")).AsInteger()),
      SYS_Global->sRok.toInt(), int(Hlavicka.FieldByName(S("mesiac")).AsInteger()));
  // The callback runs later, at the commit, when the form may already be destroyed; QPointer then
  // turns null and the result is dropped.
  const QPointer<TMZD_HrubeMzdyForm> pForm(this);
  SYS_ConnectionForm->SQLConnect.ReadAtCommit(r.sStatement, r.params, [pForm](const TSYS_Result& v) {
    if (pForm)
      pForm->poUlozeni = TSYS_MzdyVyhladanie::Sumarne(v);
  });
  return true;
}

void TMZD_HrubeMzdyForm::Informacie() {
  for (QLabel* p : {lblDovol, lblNemoc, lblLekar})
    p->clear();
  // Taken out before the month is checked, so the totals are used up even when the header belongs
  // to another month and nothing is shown.
  const std::optional<TSYS_MzdyVyhladanie::TSumarne> ulozene = std::exchange(poUlozeni, std::nullopt);
  if (!MesiacInformacii())
    return;
  if (ulozene) {
    ZobrazInformacie(*ulozene);
    return;
  }
  TSYS_MzdyVyhladanie::TSumarne t;
  GetSumarneHodnoty(int(Hlavicka.FieldByName(S("pracovnik")).AsInteger()),
                    int(Hlavicka.FieldByName(S("zmluva")).AsInteger()), SYS_Global->sRok,
                    int(Hlavicka.FieldByName(S("mesiac")).AsInteger()), t.nZostatok, t.nDniPn, t.nDniLekar,
                    t.nHodinyLekar);
  // The labels were cleared at the start, so a failed read leaves them empty instead of showing
  // zeros.
  if (SYS_Error->Failed())
    return;
  ZobrazInformacie(t);
}

void TMZD_HrubeMzdyForm::ZobrazInformacie(const TSYS_MzdyVyhladanie::TSumarne& t) {
  // The vacation balance and the days of doctor's visits show two decimals; the sick days and the
  // visit hours are formatted without any.
  lblDovol->setText(S("Dovol: ") + FormatCurr(S("0.00"), t.nZostatok));
  lblNemoc->setText(S("Nemoc: ") + FormatCurr(S("0"), t.nDniPn));
  lblLekar->setText(S("Návšteva lekára (d/h): ") + FormatCurr(S("0.00"), t.nDniLekar) + S("/") +
                    FormatCurr(S("0"), t.nHodinyLekar));
}

void TMZD_HrubeMzdyForm::btnCelyMesiacClick() {
  if (!Hlavicka.Editing()) {
    try {
      Hlavicka.Edit();
    } catch (const EAbort&) {
      // The closed month refused the edit and said so.
    }
  }
  // Asked again because the edit may have been refused above; the days are marked only in a header
  // that is really being edited.
  if (!Hlavicka.Editing())
    return;
  Prijem().OznacCelyMesiac();
  PocitajDniDohody();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_HrubeMzdyForm);
