/*
 * Lets the user enter sick-pay lines in stages. A line put into insert or edit opens only its
 * kind; once the kind is left with a new value, the record takes it over, the fields for that kind
 * open and the focus moves to the dates. Leaving a date makes the record check the line, and an
 * accepted end date also computes the days. The flags bDruhOtvoreny, bKontrolaDatumu and bOprava
 * keep these steps from running out of turn; bOprava marks the time when a separate dialog
 * corrects the line instead.
 */
#include "payroll/inputs/MZD_DPNForm.h"

#include "payroll/inputs/MZD_DPNOpravaForm.h"
#include "payroll/inputs/MZD_DPNZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The kinds as the line editor offers them; the line grid names maternity leave
// in full.
const TSYS_ComboColumn& Druhy() {
  // Built once, on the first call, from a copy of the common list, so the changed text for kind 5
  // shows only here.
  static const TSYS_ComboColumn volby = [] {
    TSYS_ComboColumn c = TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::NemocTyp);
    for (TSYS_ComboItem& i : c.aItems)
      if (i.vValue.toInt() == 5)
        i.sText = S("Materská");
    return c;
  }();
  return volby;
}

// Works through the field link, whose switch has the opposite sense: open means not read-only.
void Otvor(TSYS_DataEditor* p, bool bOtvoreny) { p->Link().SetReadOnly(!bOtvoreny); }

// Runs f when the watched editor loses the focus. A combo box tells each pick by
// the keys as its field's leave, but the kind of a line is chosen once: only
// leaving the editor chooses it.
class TOdchod : public QObject {
public:
  // The editor is the parent, so the filter is deleted with it and needs no other owner.
  TOdchod(QWidget* p, std::function<void()> f) : QObject(p), f(std::move(f)) { p->installEventFilter(this); }
  bool eventFilter(QObject* pObjekt, QEvent* e) override {
    if (e->type() == QEvent::FocusOut)
      f();
    // The event is passed on, so the editor still handles its own loss of focus after f has run.
    return QObject::eventFilter(pObjekt, e);
  }

private:
  std::function<void()> f;
};

} // namespace

// The document record made here is a TMZD_DPNZaznam; the cast in Dpn() relies on it.
TMZD_DPNForm::TMZD_DPNForm() : TSYS_DokladForm(nullptr, std::make_unique<TMZD_DPNZaznam>()) {
  setObjectName(S("MZD_DPNForm"));
  setWindowTitle(S("Nahrávanie náhrad pri DPN"));
  const TSYS_ZaznamPopis& popis = Zaznam().Popis;
  TSYS_FormLayout hlavicka(tsMain, Hlavicka, &popis);
  hlavicka.Row("Osobné číslo:", Edit("pracovnik_refer").ReadOnly(), "Zamestnanec:", Edit("pracovnik_nazov").ReadOnly())
      .Row("Mesiac:", Combo("mesiac").ReadOnly(), "Tarif 25%:", Calc("tarif_n").ReadOnly(), "Tarif 55%:",
           Calc("tarif_v").ReadOnly())
      .Row("Rozhodné obdobie od:", Date("od_dpn").ReadOnly(), "do:", Date("do_dpn").ReadOnly());
  QGridLayout* pHlavicka = hlavicka.Layout();
  // Labels and editors alternate in the grid, so the third row holds them at columns 0 to 3.
  // Moving the row in the layout means changing these positions too.
  lblObdobie = qobject_cast<QLabel*>(pHlavicka->itemAtPosition(2, 0)->widget());
  lblObdobieDo = qobject_cast<QLabel*>(pHlavicka->itemAtPosition(2, 2)->widget());
  DBOd_dpn = pHlavicka->itemAtPosition(2, 1)->widget();
  DBDo_dpn = pHlavicka->itemAtPosition(2, 3)->widget();

  QWidget* pRiadok = ScrollBoxR->widget();
  const TSYS_ZaznamPopis& riadky = Doklad().PopisPolozky;
  auto* pHore = new QWidget(pRiadok);
  TSYS_FormLayout(pHore, Polozka, &riadky)
      .Row("Druh:", Combo("typ", Druhy()).Do(DBTyp), "Dátum od:", Date("datum_od").Do(DBDatum_od), "Dátum do:",
           Date("datum_do").Do(DBDatum_do), "Platené dni:", Calc("prac_dni").ReadOnly())
      .Row("", Check("zaciatok", S("Začiatok")).Do(DBZaciatok), "Dát. začatia:", Date("dat_zac").ReadOnly().Do(DBDat_zac),
           "", Check("uzavrete", S("Uzavretý")).Do(DBUzavrete));
  btnPrepocet = new QPushButton(S("Prepočítať"), pRiadok);
  btnPrepocet->setObjectName(S("btnPrepocet"));
  auto* pPasma = new QWidget(pRiadok);
  TSYS_FormLayout pasma(pPasma, Polozka, &riadky);
  QGridLayout* pMriezka = pasma.Layout();
  // Editors stand in the odd columns, hence the start at 1 and the step of 2. The headings take
  // row 0, which puts the 55% band in row 2 and the remaining days in row 3.
  int nStlpec = 1;
  for (const char* s : {"Dni", "Dni prac", "Hodiny", "Tarif", "Suma"}) {
    pMriezka->addWidget(new QLabel(S(s), pPasma), 0, nStlpec, Qt::AlignCenter);
    nStlpec += 2;
  }
  TSYS_DBCalcEdit *pDniN, *pPracN, *pHodN, *pTarifN, *pSumaN, *pDniV, *pPracV, *pHodV, *pTarifV, *pSumaV, *pDniO,
      *pPracO;
  pasma.Row("25%", Calc("dni_n").Do(pDniN), "", Calc("dni_prac_n").Do(pPracN), "", Calc("hod_n").Do(pHodN), "",
            Calc("tarif_n").Do(pTarifN), "", Calc("suma_n").Do(pSumaN))
      .Row("55%", Calc("dni_v").Do(pDniV), "", Calc("dni_prac_v").Do(pPracV), "", Calc("hod_v").Do(pHodV), "",
           Calc("tarif_v").Do(pTarifV), "", Calc("suma_v").Do(pSumaV))
      .Row("Ostatné", Calc("dni_ost").Do(pDniO), "", Calc("dni_prac_ost").Do(pPracO), " ");
  lbl55 = qobject_cast<QLabel*>(pMriezka->itemAtPosition(2, 0)->widget());
  lblOstatne = qobject_cast<QLabel*>(pMriezka->itemAtPosition(3, 0)->widget());
  lbl55->setObjectName(S("lbl55"));
  lblOstatne->setObjectName(S("lblOstatne"));
  // The editors are grouped by what Povol() opens together; the 55% band is split because kinds 4
  // to 6 open its days and hours but not its tariff and amount.
  aPasmo25 = {pDniN, pPracN, pHodN, pTarifN, pSumaN};
  aPasmo55Dni = {pDniV, pPracV, pHodV};
  aPasmo55Suma = {pTarifV, pSumaV};
  aOstatne = {pDniO, pPracO};
  auto* pObsah = new QWidget(pRiadok);
  auto* pStlpec = new QGridLayout(pObsah);
  pStlpec->setContentsMargins(0, 0, 0, 0);
  pStlpec->addWidget(pHore, 0, 0, 1, 2);
  pStlpec->addWidget(pPasma, 1, 0);
  pStlpec->addWidget(btnPrepocet, 1, 1, Qt::AlignBottom | Qt::AlignLeft);
  pStlpec->setColumnStretch(2, 1);
  if (!pRiadok->layout())
    new QVBoxLayout(pRiadok);
  pRiadok->layout()->addWidget(pObsah);

  mniVyp = Riadok1->addAction(S("Výpočet taríf"));
  mniVyp->setObjectName(S("mniVyp"));
  btnOprav = new QPushButton(S("&Oprava riadku"), MainPanel);
  btnOprav->setObjectName(S("btnOprav"));
  btnOprav->adjustSize();
  connect(btnPrepocet, &QPushButton::clicked, this, &TMZD_DPNForm::btnPrepocetClick);
  connect(btnOprav, &QPushButton::clicked, this, &TMZD_DPNForm::btnOpravClick);
  connect(mniVyp, &QAction::triggered, this, &TMZD_DPNForm::mniVypClick);
  new TOdchod(DBTyp, [this] { DBTypChange(); });
  TSYS_FieldLink::OnLeave(Polozka, S("datum_od"), this, [this] { DBDatum_odExit(); });
  TSYS_FieldLink::OnLeave(Polozka, S("datum_do"), this, [this] { DBDatum_doExit(); });
  // The empty name stands for no date editor, unlike the call in DatumOpusteny(). While the kind
  // is still being chosen the line is not updated.
  TSYS_FieldLink::OnLeave(Polozka, S("zaciatok"), this, [this] {
    if (UpravujeRiadok() && !bDruhOtvoreny)
      Dpn().AktualizujRiadok(QString());
  });
  // Comes last, because FormCreate() places btnOprav and shows or hides the period widgets found
  // above.
  FormCreate();
}

TMZD_DPNZaznam& TMZD_DPNForm::Dpn() { return static_cast<TMZD_DPNZaznam&>(Doklad()); }

void TMZD_DPNForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
  // After the panel's buttons.
  int nRight = 0;
  // btnOprav is a child of the same panel and is skipped, so that its own edge does not count.
  for (const QWidget* p : MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (p != btnOprav)
      nRight = std::max(nRight, p->geometry().right());
  btnOprav->move(nRight + 12, (MainPanel->height() - btnOprav->height()) / 2);
  // A closed payroll year shows no assessment period.
  const bool bObdobie = SYS_Global->GetUzavVar(S("MZDY")).trimmed() != QLatin1String("A");
  for (QWidget* p : {static_cast<QWidget*>(lblObdobie), static_cast<QWidget*>(lblObdobieDo), DBOd_dpn, DBDo_dpn})
    p->setVisible(bObdobie);
}

// False during a correction in the dialog, although the line is then in edit state, so the
// handlers of this form leave it alone.
bool TMZD_DPNForm::UpravujeRiadok() const {
  return !bOprava && (Polozka.State() == TDataSetState::Insert || Polozka.State() == TDataSetState::Edit);
}

void TMZD_DPNForm::Popisy(int nTyp) {
  lbl55->setText(TMZD_DPNZaznam::PopisPasma55(nTyp));
  lblOstatne->setText(TMZD_DPNZaznam::PopisOstatne(nTyp));
}

// Kinds 1 to 3 open every band, 4 the 55% days and hours with the remaining days, 5 and 6 only the
// 55% days and hours, 7 and above only the remaining days. Kind 0 closes all bands. The dates and
// the recalculation button follow bDatumy alone.
void TMZD_DPNForm::Povol(int nTyp, bool bDatumy) {
  const bool bVsetky = nTyp >= 1 && nTyp <= 3;
  const bool bOsetrovanie = nTyp >= 4 && nTyp <= 6;
  for (TSYS_DBCalcEdit* p : aPasmo25)
    Otvor(p, bVsetky);
  for (TSYS_DBCalcEdit* p : aPasmo55Dni)
    Otvor(p, bVsetky || bOsetrovanie);
  for (TSYS_DBCalcEdit* p : aPasmo55Suma)
    Otvor(p, bVsetky);
  for (TSYS_DBCalcEdit* p : aOstatne)
    Otvor(p, bVsetky || nTyp == 4 || nTyp >= 7);
  Otvor(DBDatum_od, bDatumy);
  Otvor(DBDatum_do, bDatumy);
  btnPrepocet->setEnabled(bDatumy);
}

// The record decides both flags, so this is called after each step that may change them: the
// choice of the kind and an accepted date.
void TMZD_DPNForm::PovolZaciatok() {
  Otvor(DBZaciatok, Dpn().bZaciatokPovoleny);
  Otvor(DBUzavrete, Dpn().bUzavretePovolene);
}

bool TMZD_DPNForm::FRezimPolozka(const QString& sRezim) {
  if (!bOprava && (sRezim == QLatin1String("I") || sRezim == QLatin1String("E"))) {
    bDruhOtvoreny = true;
    // The kind the line had on entry; DBTypChange() ignores leaving the editor with it unchanged.
    // A new line starts from 0, so its first kind of 1 or more counts as a change.
    nTypNaZaciatku = sRezim == QLatin1String("E") ? Polozka.FieldByName(S("typ")).AsInteger() : 0;
    Otvor(DBTyp, true);
    Popisy(0);
    Povol(0, false);
    Otvor(DBZaciatok, false);
    Otvor(DBUzavrete, false);
    VSetFocus(DBTyp);
  } else {
    bDruhOtvoreny = false;
    Otvor(DBTyp, false);
    Povol(0, false);
    Otvor(DBZaciatok, false);
    Otvor(DBUzavrete, false);
    // Outside editing the captions follow the current line, or kind 0 when there is none.
    Popisy(Polozka.Active() && !Polozka.IsEmpty() ? Polozka.FieldByName(S("typ")).AsInteger() : 0);
  }
  return true;
}

void TMZD_DPNForm::VFocusPolozka() { VSetFocus(DBTyp); }

void TMZD_DPNForm::DBTypChange() {
  const int nTyp = Polozka.FieldByName(S("typ")).AsInteger();
  if (!UpravujeRiadok() || !bDruhOtvoreny || nTyp < 1 || nTyp == nTypNaZaciatku)
    return;
  Popisy(nTyp);
  // The record takes over the kind before PovolZaciatok() reads its permissions.
  Dpn().ZvolDruh();
  Povol(nTyp, true);
  PovolZaciatok();
  // Cleared before the focus moves: a further loss of focus by DBTyp then returns at once, and the
  // handlers of the dates begin to work.
  bDruhOtvoreny = false;
  VSetFocus(DBDatum_od);
  Otvor(DBTyp, false);
}

// Returns true only when the check ran and passed, so DBDatum_doExit() does not compute days from
// a refused or unchecked date.
bool TMZD_DPNForm::DatumOpusteny(bool bOd) {
  if (!UpravujeRiadok() || bDruhOtvoreny || bKontrolaDatumu)
    return false;
  Dpn().DoplnDatum(bOd);
  // A refusal takes the focus back and so leaves the other date, whose own refusal
  // (the period turned round) would take it back again without end: while one date
  // is checked, leaving the other checks nothing.
  bKontrolaDatumu = true;
  const bool bOk = Dpn().AktualizujRiadok(bOd ? S("DBDatum_od") : S("DBDatum_do"));
  if (!bOk)
    VSetFocus(bOd ? DBDatum_od : DBDatum_do);
  bKontrolaDatumu = false;
  if (bOk)
    PovolZaciatok();
  return bOk;
}

void TMZD_DPNForm::DBDatum_odExit() { DatumOpusteny(true); }

void TMZD_DPNForm::DBDatum_doExit() {
  if (DatumOpusteny(false))
    Dpn().VypocitajDni();
}

void TMZD_DPNForm::btnPrepocetClick() {
  if (UpravujeRiadok())
    Dpn().Prepocet();
}

void TMZD_DPNForm::mniVypClick() {
  if (Polozka.State() == TDataSetState::Insert)
    Dpn().VypocitajDni();
}

void TMZD_DPNForm::btnOpravClick() {
  if (Polozka.State() != TDataSetState::Browse || !Polozka.Active() || Polozka.IsEmpty())
    return;
  if (Dpn().Uzavrety()) {
    SYS_Error->SetFail(S("Záznam je v uzavretom období, oprava nie je povolená !"));
    return;
  }
  // Set before Edit(), so that FRezimPolozka() keeps the fields of this form closed while the
  // dialog works on the line.
  bOprava = true;
  Polozka.Edit();
  TMZD_DPNOpravaForm dialog(*this);
  dialog.Enter();
  const bool bUlozit = dialog.exec() == QDialog::Accepted;
  // Cleared before the line is saved or cancelled, so the form is back to its normal handling by
  // then.
  bOprava = false;
  if (bUlozit)
    FUpdate(true);
  else
    FCancel(false);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_DPNForm);
