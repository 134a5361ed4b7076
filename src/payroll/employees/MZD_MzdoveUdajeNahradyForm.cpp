/*
 * Lets the user work out the averages for compensations of one contract line and writes them into
 * that line. Six of the calculator buttons hand a row of the table below to Spocitaj, which sums
 * one column of the contract's results between the dates of the chosen period. The seventh divides
 * the bases by the hours already in the line, so it works with whatever the other buttons or the
 * user put there before. Every calculator shows its result in a question first and writes only on
 * Yes. The values stay in the line's data set; nothing here sends them to the database.
 */
#include "payroll/employees/MZD_MzdoveUdajeNahradyForm.h"

#include "payroll/employees/MZD_RozhodneObdobie.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace SYS_Layout;

namespace {

// Literals are decoded as UTF-8, since the captions carry Slovak diacritics; plain ASCII field
// names may go through QLatin1String instead.
QString S(const char* s) { return QString::fromUtf8(s); }

const char* const sZaklad = "Základ pre náhrady v uvedenom rozhodnom období je ";
const char* const sDni = "Počet odpracovaných dní v uvedenom rozhodnom období je ";
const char* const sHodiny = "Počet odpracovaných hodín v uvedenom rozhodnom období je ";

// The prefix ties a row to its period: "ob" makes Spocitaj read ob_od and ob_do, "os" reads os_od
// and os_do. The two bases come from different columns, zak_nah_1 and zak_nah_2, while days and
// hours use d_odp and h_odp for both incomes and differ only by the dates. The target field is
// given in full and must belong to the same prefix.
const TMZD_MzdoveUdajeNahradyForm::TKalkulacka kObZaklad{"zak_nah_1", "ob", sZaklad, true, "ob_zaklad"},
    kObDni{"d_odp", "ob", sDni, false, "ob_dni"}, kObHodiny{"h_odp", "ob", sHodiny, false, "ob_hodiny"},
    kOsZaklad{"zak_nah_2", "os", sZaklad, true, "os_zaklad"}, kOsDni{"d_odp", "os", sDni, false, "os_dni"},
    kOsHodiny{"h_odp", "os", sHodiny, false, "os_hodiny"};

} // namespace

TMZD_MzdoveUdajeNahradyForm::TMZD_MzdoveUdajeNahradyForm(TSYS_DataSet& polozka, TSYS_DataSet& hlavicka, QWidget* pParent)
    : TMZD_MzdoveUdajeDialog(polozka, hlavicka, pParent) {
  setObjectName(S("MZD_MzdoveUdajeNahradyForm"));
  setWindowTitle(S("Pracovné náhrady"));
  // One column of a decisive period: its dates, its base, days and hours, each
  // with its calculator beside it.
  const auto Stlpec = [this](const char* sObdobie, QPushButton*& pZaklad, const char* sZaklad, QPushButton*& pDni,
                             const char* sDni, QPushButton*& pHodiny, const char* sHodiny) {
    auto* p = new QWidget(this);
    const QString o = QLatin1String(sObdobie);
    pZaklad = CreateButton(p, sZaklad, S("..."));
    pDni = CreateButton(p, sDni, S("..."));
    pHodiny = CreateButton(p, sHodiny, S("..."));
    TSYS_FormLayout l(p, this->polozka);
    l.Row("Od:", Date(o + S("_od")), "do:", Date(o + S("_do")))
        .Row("Základ pre náhrady:", Calc(o + S("_zaklad")))
        .Row("Odpracované dni:", Calc(o + S("_dni")))
        .Row("Odpracované hodiny:", Calc(o + S("_hodiny")));
    // Editors are counted in the order the rows were given: 0 and 1 are the two dates, 2 the base,
    // 3 the days, 4 the hours. A row added or moved above shifts these indexes, and the buttons
    // would land beside the wrong editors.
    const QList<QWidget*>& a = l.Editors();
    l.Vedla(a[2], pZaklad);
    l.Vedla(a[3], pDni);
    l.Vedla(a[4], pHodiny);
    return p;
  };
  QWidget* pObvykly = Stlpec("ob", btnOb_Zaklad, "btnOb_Zaklad", btnOb_dni, "btnOb_dni", btnOb_hodiny, "btnOb_hodiny");
  QWidget* pOstatny = Stlpec("os", btnOs_zaklad, "btnOs_zaklad", btnOs_dni, "btnOs_dni", btnOs_hodiny, "btnOs_hodiny");
  auto* pPriemer = new QWidget(this);
  btnPriem_hod_mzda = CreateButton(pPriemer, "btnPriem_hod_mzda", S("..."));
  TSYS_FormLayout lPriemer(pPriemer, polozka);
  lPriemer.Row("Priemerná hodinová mzda:", Calc(S("priem_hod_mzda")));
  lPriemer.Vedla(lPriemer.Editors().first(), btnPriem_hod_mzda);
  btnOk = CreateButton(this, "btnOk", S("OK"));
  auto* pGrid = new QGridLayout(this);
  pGrid->addWidget(new QLabel(S("Rozhodné obdobie pre"), this), 0, 0, 1, 2);
  pGrid->addWidget(new QLabel(S("1. Obvyklý príjem"), this), 1, 0);
  pGrid->addWidget(new QLabel(S("2. Ostatný príjem"), this), 1, 1);
  pGrid->addWidget(pObvykly, 2, 0);
  pGrid->addWidget(pOstatny, 2, 1);
  pGrid->addWidget(pPriemer, 3, 0, 1, 2);
  pGrid->addWidget(btnOk, 4, 0, 1, 2, Qt::AlignRight);
  connect(btnOb_Zaklad, &QPushButton::clicked, this, &TMZD_MzdoveUdajeNahradyForm::btnOb_ZakladClick);
  connect(btnOb_dni, &QPushButton::clicked, this, &TMZD_MzdoveUdajeNahradyForm::btnOb_dniClick);
  connect(btnOb_hodiny, &QPushButton::clicked, this, &TMZD_MzdoveUdajeNahradyForm::btnOb_hodinyClick);
  connect(btnOs_zaklad, &QPushButton::clicked, this, &TMZD_MzdoveUdajeNahradyForm::btnOs_zakladClick);
  connect(btnOs_dni, &QPushButton::clicked, this, &TMZD_MzdoveUdajeNahradyForm::btnOs_dniClick);
  connect(btnOs_hodiny, &QPushButton::clicked, this, &TMZD_MzdoveUdajeNahradyForm::btnOs_hodinyClick);
  connect(btnPriem_hod_mzda, &QPushButton::clicked, this, &TMZD_MzdoveUdajeNahradyForm::btnPriem_hod_mzdaClick);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  // Comes last, when the editors and buttons exist and are connected.
  FormCreate();
}

// Shared by the six period buttons. The employee comes from the header, the contract and the dates
// from the line, so dates changed in the line take effect at the next click.
void TMZD_MzdoveUdajeNahradyForm::Spocitaj(const TKalkulacka& k) {
  const QString sObdobie = QLatin1String(k.sObdobie);
  Currency n;
  // The column name is set into the SQL expression, e.g. "coalesce(v.h_odp, 0)", so a month with a
  // null value adds 0 instead of spoiling the sum. The name must therefore come from the fixed
  // table above and not from input. When Sucet returns false, the method ends without a question
  // and the line keeps its old value.
  if (!TMZD_RozhodneObdobie::Sucet(S("ksz.mzd_uvazok"), S("coalesce(v.%1, 0)").arg(QLatin1String(k.sStlpec)),
                                   int(hlavicka.FieldByName(S("pracovnik")).AsInteger()),
                                   int(polozka.FieldByName(S("zmluva")).AsInteger()),
                                   polozka.FieldByName(sObdobie + S("_od")).AsDate(),
                                   polozka.FieldByName(sObdobie + S("_do")).AsDate(), n))
    return;
  // The format shapes only the question's text. The field later receives n itself, so a sum of
  // 152.25 hours is shown with one decimal but handed over as 152.25.
  const QString sHodnota = k.bSuma ? FormatCurr(S(",0.00"), n) + u' ' + SYS_Global->GetHlavnaMena().trimmed()
                                   : FormatCurr(S(",0.0"), n);
  if (SYS_Prompter().Question(S(k.sText) + sHodnota + S("\r\rZaznamenať vypočítanú hodnotu ?")) != TAnswer::Yes)
    return;
  // Reached only after Yes, just ahead of the write, so a declined value leaves the line as it
  // was.
  Uprav();
  polozka.FieldByName(k.sPole).SetAsCurrency(n);
}

void TMZD_MzdoveUdajeNahradyForm::btnOb_ZakladClick() { Spocitaj(kObZaklad); }
void TMZD_MzdoveUdajeNahradyForm::btnOb_dniClick() { Spocitaj(kObDni); }
void TMZD_MzdoveUdajeNahradyForm::btnOb_hodinyClick() { Spocitaj(kObHodiny); }
void TMZD_MzdoveUdajeNahradyForm::btnOs_zakladClick() { Spocitaj(kOsZaklad); }
void TMZD_MzdoveUdajeNahradyForm::btnOs_dniClick() { Spocitaj(kOsDni); }
void TMZD_MzdoveUdajeNahradyForm::btnOs_hodinyClick() { Spocitaj(kOsHodiny); }

// Adds two hourly averages, base divided by hours, for the usual and the other income. With 3000
// over 480 hours and 240 over 480 hours it is 6.25 + 0.50 = 6.75.
void TMZD_MzdoveUdajeNahradyForm::btnPriem_hod_mzdaClick() {
  const auto Pole = [this](const char* s) { return polozka.FieldByName(s).AsCurrency(); };
  const Currency nObZaklad = Pole("ob_zaklad"), nObHodiny = Pole("ob_hodiny");
  const Currency nOsZaklad = Pole("os_zaklad"), nOsHodiny = Pole("os_hodiny");
  // A usual base without hours has no average, so the calculation is refused before any question.
  // A usual income with neither base nor hours passes and contributes 0.
  if (nObZaklad != Currency() && nObHodiny == Currency()) {
    SYS_Error->SetFail(S("Priemerný zárobok nie je možné vypočítať !"));
    return;
  }
  // Either income without hours counts 0; the sum of the two averages is rounded
  // once to the ten-thousandth, halves away from zero.
  const Currency nJedna(1);
  // An income without hours is passed as 0 / 1, which keeps a zero divisor out. Rounding once
  // matters: 1000/480 + 100/480 = 2.29166... gives 2.2917, while rounding each part first would
  // give 2.0833 + 0.2083 = 2.2916.
  const Currency n = Currency::DivideSum(nObHodiny == Currency() ? Currency() : nObZaklad,
                                         nObHodiny == Currency() ? nJedna : nObHodiny,
                                         nOsHodiny == Currency() ? Currency() : nOsZaklad,
                                         nOsHodiny == Currency() ? nJedna : nOsHodiny, 4, Currency::TRound::HalfUp);
  // Four decimals match the rounding above, so the user confirms exactly the number that is
  // written.
  if (SYS_Prompter().Question(S("Z uvedených údajov je vypočítaný nasledovný hodinový zárobok \r\r") +
                              FormatCurr(S("0.0000"), n) + u' ' + SYS_Global->GetHlavnaMena().trimmed() +
                              S("\r\rZaznamenať ?")) != TAnswer::Yes)
    return;
  Uprav();
  polozka.FieldByName("priem_hod_mzda").SetAsCurrency(n);
}
