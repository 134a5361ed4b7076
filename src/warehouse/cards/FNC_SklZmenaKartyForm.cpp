/*
 * Collects and checks the input for one change to one stock card and hands it over as a
 * TSKL_ZmenaKarty. Each radio button is tied to a page of the stack; checking it shows the page
 * and refills the fields behind it in tblParams, the state shared by editors, checks and result.
 * FInit must run first, as it picks the card in nKarta that the refills read. FBeforeOK then
 * applies the rules of the checked kind, and Zmena copies the fields out.
 */
#include "warehouse/cards/FNC_SklZmenaKartyForm.h"

#include "warehouse/SKL_Ponuky.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The texts hold Slovak letters outside Latin-1, such as č and ľ, so they are decoded as UTF-8.
// QLatin1String is kept for plain ASCII names.
QString S(const char* s) { return QString::fromUtf8(s); }
// Class of the stock card, under which the click handlers read the current values of nKarta.
constexpr int nTriedaKariet = 708;
// The lookups of the dialog with their relations (folders: stores and organisational
// units 3, movement kinds 705, materials 704, units 702, VAT rates 700, activities 4,
// machines 19).
const std::pair<const char*, int> aVztahy[] = {{"sklad", 70811},   {"pohyb", 70812},   {"material", 70813},
                                               {"mj", 70814},      {"sadzba_dane", 70815}, {"utvar", 70816},
                                               {"okruh", 70817},   {"stroj", 70818},   {"utvar_p", 70816},
                                               {"okruh_p", 70817}, {"stroj_p", 70818}};
// Amounts typed directly, without a lookup. Each becomes a single Currency field that stays null
// until its page is first opened.
const char* const aCisla[] = {"MIN_POC", "MAX_POC", "KRIT_POC", "CENA", "MNOZSTVO", "PRIRAZKA", "PRED_CENA"};

// Appends an empty page owned by the stack. Its index equals the page count before the call, which
// is the number volba has stored, so each volba call must come directly before the Strana call for
// its page.
QWidget* Strana(QStackedWidget* p) {
  auto* w = new QWidget(p);
  p->addWidget(w);
  return w;
}

} // namespace

TFNC_SklZmenaKartyForm::TFNC_SklZmenaKartyForm() {
  setObjectName(QStringLiteral("FNC_SklZmenaKartyForm"));
  setWindowTitle(S("Zmena karty"));
  btnCancel->setText(S("Skonči"));
  for (const auto& [sPole, nVztah] : aVztahy) {
    (void)nVztah;
    // A lookup takes three fields: "mj" gives MJ for the record number, MJ_REFER for its code and
    // MJ_NAZOV for its name. They are created here, before the pages below name them in their
    // editors.
    const QString s = QString::fromLatin1(sPole).toUpper();
    tblParams.AddField(s, TFieldType::Integer);
    tblParams.AddField(s + QStringLiteral("_REFER"), TFieldType::String, 30);
    tblParams.AddField(s + QStringLiteral("_NAZOV"), TFieldType::String, 50);
  }
  for (const char* s : aCisla)
    tblParams.AddField(QLatin1String(s), TFieldType::Currency);
  tblParams.AddField(QStringLiteral("DATUM"), TFieldType::Date);
  tblParams.AddField(QStringLiteral("DATUM_PREVODU"), TFieldType::Date);

  auto* pRiadok = new QHBoxLayout(PanelClient);
  auto* pPonuka = new QGroupBox(S("  Ponuka  "), PanelClient);
  auto* pVolby = new QVBoxLayout(pPonuka);
  pStrany = new QStackedWidget(PanelClient);
  // Makes one radio button and ties it to the page that is added next. Buttons share the group box
  // as parent, so Qt keeps them mutually exclusive.
  const auto volba = [&](QRadioButton*& p, const char* sMeno, const char* sText, void (TFNC_SklZmenaKartyForm::*f)()) {
    p = new QRadioButton(S(sText), pPonuka);
    p->setObjectName(QLatin1String(sMeno));
    pVolby->addWidget(p);
    // Taken by value now, because the count grows with later pages: the first button stores 0, the
    // second 1.
    const int nStrana = pStrany->count();
    // The signal also fires for the button being switched off; that call is ignored, or the page
    // left behind would be refilled and shown again.
    connect(p, &QRadioButton::toggled, this, [this, nStrana, f](bool b) {
      if (!b)
        return;
      // The page is shown before the handler runs, since the handler ends by focusing an editor on
      // it.
      pStrany->setCurrentIndex(nStrana);
      (this->*f)();
    });
  };
  // The unit.
  volba(rbtMJ, "rbtMJ", "Merná jednotka", &TFNC_SklZmenaKartyForm::rbtMJClick);
  QWidget* w = Strana(pStrany);
  TSYS_FormLayout(w, tblParams).Row("Merná jednotka:", Lookup(QStringLiteral("MJ_REFER")).Do(edtMJ),
                                    Lookup(QStringLiteral("MJ_NAZOV")));
  chkMJ_Kniha = CreateCheckBox(w, "chkMJ_Kniha", S("aj do knihy dokladov"));
  // The form layout above filled row 0, so the box goes into row 1 under the editor. The cast
  // relies on that layout being a QGridLayout.
  qobject_cast<QGridLayout*>(w->layout())->addWidget(chkMJ_Kniha, 1, 1);
  // The limits.
  volba(rbtMnozstvo, "rbtMnozstvo", "Maximálne, minimálne a kritické množstvo", &TFNC_SklZmenaKartyForm::rbtMnozstvoClick);
  TSYS_FormLayout(Strana(pStrany), tblParams)
      .Row("Minimálne množstvo:", Calc(QStringLiteral("MIN_POC")).Do(edtMin_poc))
      .Row("Maximálne množstvo:", Calc(QStringLiteral("MAX_POC")).Do(edtMax_poc))
      .Row("Kritické množstvo:", Calc(QStringLiteral("KRIT_POC")).Do(edtKrit_poc));
  // The revaluation.
  volba(rbtCena, "rbtCena", "Cena (precenenie)", &TFNC_SklZmenaKartyForm::rbtCenaClick);
  w = Strana(pStrany);
  TSYS_FormLayout(w, tblParams)
      .Row("Nová cena karty:", Calc(QStringLiteral("CENA")).Do(edtCena))
      .Row("Dátum:", Date(QStringLiteral("DATUM")).Do(edtDatum))
      .Row("Útvar:", Lookup(QStringLiteral("UTVAR_REFER")))
      .Row("Okruh:", Lookup(QStringLiteral("OKRUH_REFER")))
      .Row("Stroj:", Lookup(QStringLiteral("STROJ_REFER")));
  chkRealizovatPrecenenie = CreateCheckBox(w, "chkRealizovatPrecenenie", S("realizácia dokladu precenenia"));
  // The five rows above occupy 0 to 4, hence row 5. Adding a row to this page means raising the
  // number.
  qobject_cast<QGridLayout*>(w->layout())->addWidget(chkRealizovatPrecenenie, 5, 1);
  // The transfer.
  volba(rbtPrevod, "rbtPrevod", "Prevod", &TFNC_SklZmenaKartyForm::rbtPrevodClick);
  // Unit, activity and machine have their own _P fields here, so a transfer does not share them
  // with the revaluation page.
  TSYS_FormLayout(Strana(pStrany), tblParams)
      .Row("Množstvo:", Calc(QStringLiteral("MNOZSTVO")).Do(edtMnozstvo))
      .Row("Pohyb prevodu:", Lookup(QStringLiteral("POHYB_REFER")).Do(edtPohyb))
      .Row("Cieľový sklad:", Lookup(QStringLiteral("SKLAD_REFER")).Do(edtSklad))
      .Row("Materiál:", Lookup(QStringLiteral("MATERIAL_REFER")).Do(edtMaterial), Lookup(QStringLiteral("MATERIAL_NAZOV")))
      .Row("Dátum prevodu:", Date(QStringLiteral("DATUM_PREVODU")).Do(edtDatum_prevodu))
      .Row("Útvar:", Lookup(QStringLiteral("UTVAR_P_REFER")))
      .Row("Okruh:", Lookup(QStringLiteral("OKRUH_P_REFER")))
      .Row("Stroj:", Lookup(QStringLiteral("STROJ_P_REFER")));
  // The surcharge, the VAT rate, the sale price.
  volba(rbtPrirazka, "rbtPrirazka", "Prirážka", &TFNC_SklZmenaKartyForm::rbtPrirazkaClick);
  TSYS_FormLayout(Strana(pStrany), tblParams).Row("Prirážka (%):", Calc(QStringLiteral("PRIRAZKA")).Do(edtPrirazka));
  volba(rbtDPH, "rbtDPH", "DPH", &TFNC_SklZmenaKartyForm::rbtDPHClick);
  TSYS_FormLayout(Strana(pStrany), tblParams)
      .Row("Sadzba DPH:", Lookup(QStringLiteral("SADZBA_DANE_REFER")).Do(edtSadzba), Lookup(QStringLiteral("SADZBA_DANE_NAZOV")));
  volba(rbtPredCena, "rbtPredCena", "Predajná cena", &TFNC_SklZmenaKartyForm::rbtPredCenaClick);
  TSYS_FormLayout(Strana(pStrany), tblParams).Row("Predajná cena:", Calc(QStringLiteral("PRED_CENA")).Do(edtPredCena));
  pVolby->addStretch();
  pRiadok->addWidget(pPonuka);
  pRiadok->addWidget(pStrany, 1);
  edtMin_poc->setObjectName(QStringLiteral("edtMin_poc"));
  edtMax_poc->setObjectName(QStringLiteral("edtMax_poc"));
  edtKrit_poc->setObjectName(QStringLiteral("edtKrit_poc"));
  edtCena->setObjectName(QStringLiteral("edtCena"));
  edtDatum->setObjectName(QStringLiteral("edtDatum"));
  edtMnozstvo->setObjectName(QStringLiteral("edtMnozstvo"));
  edtDatum_prevodu->setObjectName(QStringLiteral("edtDatum_prevodu"));
  edtPrirazka->setObjectName(QStringLiteral("edtPrirazka"));
  edtPredCena->setObjectName(QStringLiteral("edtPredCena"));
  resize(640, 320);
}

// Chooses the card to work on and opens the dialog on the unit page. Without a usable card it
// reports a failure and refuses to open.
bool TFNC_SklZmenaKartyForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // Reset first, so a second opening without a marked card cannot fall back on the card of the
  // first.
  nKarta = 0;
  // The first positive number wins and the rest are ignored: {0, -5, 120, 130} gives 120.
  for (int n : aSubjekty)
    if (n > 0) {
      nKarta = n;
      break;
    }
  if (nKarta <= 0) {
    SYS_Error->SetFail(S("Nie je označená skladová karta !"));
    return false;
  }
  // When the button is already checked, as on a reopened dialog, setChecked emits no signal. The
  // handler and the page switch are therefore called explicitly too; otherwise the page would keep
  // the values of the previous card.
  rbtMJ->setChecked(true);
  rbtMJClick();
  pStrany->setCurrentIndex(0);
  return true;
}

void TFNC_SklZmenaKartyForm::Odkaz(const char* sPole, int n) {
  const QString s = QString::fromLatin1(sPole);
  // Number 0 or less means no record: all three fields are emptied, so no code or name of an
  // earlier choice remains beside a missing number.
  if (n <= 0) {
    Vycisti({s});
    return;
  }
  tblParams.FieldByName(s).SetAsInteger(n);
  tblParams.FieldByName(s + QStringLiteral("_REFER")).SetAsString(GetReferSubjektu(n).trimmed());
  tblParams.FieldByName(s + QStringLiteral("_NAZOV")).SetAsString(GetNazovSubjektu(n).trimmed());
}

// Takes base names and clears the number, code and name of each. It suits only lookups from
// aVztahy: a plain amount such as CENA has no _REFER or _NAZOV field beside it.
void TFNC_SklZmenaKartyForm::Vycisti(const QStringList& aPolia) {
  for (const QString& s : aPolia)
    for (const QString& sKoniec : {QString(), QStringLiteral("_REFER"), QStringLiteral("_NAZOV")})
      tblParams.FieldByName(s + sKoniec).Clear();
}

// Like the other click handlers, starts its page from defaults or the card's present values, so
// returning to a kind discards what was typed there before.
void TFNC_SklZmenaKartyForm::rbtMJClick() {
  Odkaz("MJ", static_cast<int>(GetTriedaVarI(nTriedaKariet, nKarta, QStringLiteral("mj"))));
  chkMJ_Kniha->setChecked(true);
  edtMJ->setFocus();
}

void TFNC_SklZmenaKartyForm::rbtMnozstvoClick() {
  // The same name serves twice: in lower case as the card's column, in upper case as the field of
  // tblParams.
  for (const char* s : {"min_poc", "max_poc", "krit_poc"})
    tblParams.FieldByName(QString::fromLatin1(s).toUpper())
        .SetAsCurrency(GetTriedaVarN(nTriedaKariet, nKarta, QLatin1String(s)));
  edtMin_poc->setFocus();
}

// Offers the present price for editing, dated with the current date. Unit, activity and machine
// start empty because they belong to the revaluation, not to the card.
void TFNC_SklZmenaKartyForm::rbtCenaClick() {
  tblParams.FieldByName("CENA").SetAsCurrency(GetTriedaVarN(nTriedaKariet, nKarta, QStringLiteral("cena")));
  tblParams.FieldByName("DATUM").SetAsDate(SYS_Global->GetCurDate());
  Vycisti({QStringLiteral("UTVAR"), QStringLiteral("OKRUH"), QStringLiteral("STROJ")});
  chkRealizovatPrecenenie->setChecked(true);
  edtCena->setFocus();
}

// A transfer has no present value on the card, so the page starts empty except for the date and a
// suggested movement kind.
void TFNC_SklZmenaKartyForm::rbtPrevodClick() {
  Vycisti({QStringLiteral("UTVAR_P"), QStringLiteral("OKRUH_P"), QStringLiteral("STROJ_P"), QStringLiteral("SKLAD"),
           QStringLiteral("MATERIAL"), QStringLiteral("POHYB")});
  // Suggests the lowest-numbered kind of type 8. With no such kind min() yields NULL, which toInt
  // turns into 0, and Odkaz leaves the lookup empty. It was also cleared above, so a failing query
  // ends the same way and FBeforeOK will ask for the kind.
  try {
    Odkaz("POHYB", SYS_ConnectionForm->SQLConnect
                       .Value(QStringLiteral("SELECT min(p.cislo_subjektu) FROM ksz.skl_druhy_pohybov p WHERE p.typ = '8'"))
                       .toInt());
  } catch (const EKolmar&) {
    // Without a transfer kind the user picks one.
  }
  // Zero is deliberately not a valid quantity: FBeforeOK refuses it until the user enters one.
  tblParams.FieldByName("MNOZSTVO").SetAsCurrency(Currency());
  tblParams.FieldByName("DATUM_PREVODU").SetAsDate(SYS_Global->GetCurDate());
  edtMnozstvo->setFocus();
}

void TFNC_SklZmenaKartyForm::rbtPrirazkaClick() {
  tblParams.FieldByName("PRIRAZKA").SetAsCurrency(GetTriedaVarN(nTriedaKariet, nKarta, QStringLiteral("prirazka")));
  edtPrirazka->setFocus();
}

// A card without a VAT rate gives 0 here, which Odkaz shows as an empty lookup.
void TFNC_SklZmenaKartyForm::rbtDPHClick() {
  Odkaz("SADZBA_DANE", static_cast<int>(GetTriedaVarI(nTriedaKariet, nKarta, QStringLiteral("sadzba_dane"))));
  edtSadzba->setFocus();
}

void TFNC_SklZmenaKartyForm::rbtPredCenaClick() {
  tblParams.FieldByName("PRED_CENA").SetAsCurrency(GetTriedaVarN(nTriedaKariet, nKarta, QStringLiteral("pred_cena")));
  edtPredCena->setFocus();
}

// Maps a lookup to its relation by exact lower-case name; names not in aVztahy go to the base
// class. "utvar" and "utvar_p" both give 70816, as they choose from the same relation for
// different pages.
int TFNC_SklZmenaKartyForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  for (const auto& [sPole, nVztah] : aVztahy)
    if (sField == QLatin1String(sPole))
      return nVztah;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

// Narrows the choice list of a lookup before it opens. The conditions are appended to a query over
// subjekty, so each begins with AND and refers to that table's cislo_subjektu.
bool TFNC_SklZmenaKartyForm::BeforeCiselnik(const QString& sField) {
  if (!TFNC_ParamForm::BeforeCiselnik(sField))
    return false;
  // Offers only movement kinds of type 8, the same condition as in the suggestion of
  // rbtPrevodClick; the two must change together.
  if (sField == QLatin1String("pohyb"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.skl_druhy_pohybov p WHERE p.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND p.typ = '8')"));
  else if (sField == QLatin1String("sklad"))
    AddFilterCiselnik(SKL_Ponuky::sSklady);
  else if (sField == QLatin1String("okruh"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.utvary_polozka up WHERE up.cislo_subjektu = "
                                     ":skl_utvar AND up.okruh = subjekty.cislo_subjektu)"),
                      {{QStringLiteral("skl_utvar"), Cele("UTVAR")}});
  return true;
}

// Reads an amount with null taken as zero, so the checks treat an emptied editor and a typed 0
// alike.
Currency TFNC_SklZmenaKartyForm::Cislo(const char* sPole) const {
  const TSYS_Field& f = tblParams.FieldByName(sPole);
  return f.IsNull() ? Currency() : f.AsCurrency();
}

// Null becomes 0, the value that the checks and Odkaz take as no record chosen.
int TFNC_SklZmenaKartyForm::Cele(const char* sPole) const {
  const TSYS_Field& f = tblParams.FieldByName(sPole);
  return f.IsNull() ? 0 : f.AsInteger();
}

// Null becomes an invalid QDate, which the checks detect with isValid.
QDate TFNC_SklZmenaKartyForm::Datum(const char* sPole) const {
  const TSYS_Field& f = tblParams.FieldByName(sPole);
  return f.IsNull() ? QDate() : f.AsDate();
}

// Reports the reason, puts the cursor into the editor at fault and returns false, so that a check
// can return its result directly.
bool TFNC_SklZmenaKartyForm::Odmietni(const char* sText, QWidget* pEditor) {
  SYS_Error->SetFail(S(sText));
  pEditor->setFocus();
  return false;
}

// Only the checked kind is tested, since fields of the other pages may be blank or left from an
// earlier visit. The first broken rule ends the checks, so the user sees one message at a time.
bool TFNC_SklZmenaKartyForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  if (rbtMJ->isChecked() && Cele("MJ") < 1)
    return Odmietni("Merná jednotka je povinný údaj !", edtMJ);
  if (rbtCena->isChecked()) {
    // An emptied price reads as zero through Cislo, so one comparison catches both.
    if (Cislo("CENA") == Currency())
      return Odmietni("Cena je povinný údaj !", edtCena);
    if (!Datum("DATUM").isValid())
      return Odmietni("Dátum je povinný údaj !", edtDatum);
  }
  if (rbtMnozstvo->isChecked()) {
    // The bounds are inclusive and blanks count as 0. With minimum 10 and maximum 50, a critical
    // quantity of 10, 30 or 50 passes and 60 is refused; minimum 10 with a blank maximum fails the
    // first test.
    const Currency nMin = Cislo("MIN_POC"), nMax = Cislo("MAX_POC"), nKrit = Cislo("KRIT_POC");
    if (nMax < nMin)
      return Odmietni("Maximálne množstvo musí byť väčšie ako minimálne množstvo !", edtMax_poc);
    if (nKrit < nMin || nMax < nKrit)
      return Odmietni("Kritické množstvo musí byť medzi minimálnym a maximálnym množstvom !", edtKrit_poc);
  }
  if (rbtPrevod->isChecked()) {
    if (Cele("POHYB") <= 0)
      return Odmietni("Pohyb prevodu je povinný údaj !", edtPohyb);
    // Negative quantities are refused along with zero and blank.
    if (Cislo("MNOZSTVO") <= Currency())
      return Odmietni("Množstvo je povinný údaj !", edtMnozstvo);
    if (Cele("SKLAD") <= 0)
      return Odmietni("Cieľový sklad je povinný údaj !", edtSklad);
    if (Cele("MATERIAL") <= 0)
      return Odmietni("Materiál je povinný údaj !", edtMaterial);
    if (!Datum("DATUM_PREVODU").isValid())
      return Odmietni("Dátum prevodu je povinný údaj !", edtDatum_prevodu);
  }
  return true;
}

// Takes a snapshot of the whole dialog. The card number is not in it; the caller passes nKarta
// separately.
TSKL_ZmenaKarty TFNC_SklZmenaKartyForm::Zmena() const {
  using TDruh = TSKL_ZmenaKarty::TDruh;
  TSKL_ZmenaKarty z;
  const std::pair<QRadioButton*, TDruh> aDruhy[] = {{rbtMJ, TDruh::Mj},         {rbtMnozstvo, TDruh::Mnozstvo},
                                                    {rbtCena, TDruh::Cena},     {rbtPrevod, TDruh::Prevod},
                                                    {rbtPrirazka, TDruh::Prirazka}, {rbtDPH, TDruh::Dph},
                                                    {rbtPredCena, TDruh::PredCena}};
  // One button at most is checked, so the order of the table does not matter. A new kind needs an
  // entry here, or its change keeps the default nDruh.
  for (const auto& [p, nDruh] : aDruhy)
    if (p->isChecked())
      z.nDruh = nDruh;
  // Fields of all pages are copied whatever the kind. Those outside the chosen page may hold zeros
  // or values from an earlier visit, so nDruh has to decide which ones are meaningful.
  z.nMj = Cele("MJ");
  z.bMjKniha = chkMJ_Kniha->isChecked();
  z.nMin = Cislo("MIN_POC");
  z.nMax = Cislo("MAX_POC");
  z.nKrit = Cislo("KRIT_POC");
  z.nCena = Cislo("CENA");
  z.dDatum = Datum("DATUM");
  z.nUtvar = Cele("UTVAR");
  z.nOkruh = Cele("OKRUH");
  z.nStroj = Cele("STROJ");
  z.bRealizovat = chkRealizovatPrecenenie->isChecked();
  z.nPohyb = Cele("POHYB");
  z.nSklad = Cele("SKLAD");
  z.nMaterial = Cele("MATERIAL");
  z.nMnozstvo = Cislo("MNOZSTVO");
  z.dDatumPrevodu = Datum("DATUM_PREVODU");
  z.nUtvarP = Cele("UTVAR_P");
  z.nOkruhP = Cele("OKRUH_P");
  z.nStrojP = Cele("STROJ_P");
  z.nPrirazka = Cislo("PRIRAZKA");
  z.nSadzba = Cele("SADZBA_DANE");
  z.nPredCena = Cislo("PRED_CENA");
  return z;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_SklZmenaKartyForm);
