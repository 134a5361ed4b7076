/*
 * Prints requests for the annual tax settlement, for the current record or for the marked ones.
 * The table aPopisy drives the form: the constructor creates one control per entry and files it in
 * aPolia under its name, and Premenne walks the same table to turn the controls into report
 * variables. FRun joins these with the personal data read from the database. The records chosen
 * are settlements, not employees, so the employee is always reached through the settlement's
 * pracovnik.
 */
#include "reports/certificates/REP_MZDZiadostRZDForm.h"

#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "reports/tax/REP_DanovyDialog.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The kind decides which widget the constructor creates and which type Premenne casts it back to.
// The casts are unchecked, so both switches must agree, and a new kind needs a case in each.
enum class TDruh { Znak, Text, Suma, Datum };
// A control of the dialog: its kind, name, label and variable (the prefix of an
// amount's two), in the order the dialog shows them, which is also the order the
// keyboard walks them (the postcode beside the street, as its label says).
struct TPole {
  TDruh nDruh;
  const char *sMeno, *sPopis, *sPremenna;
};
// The control names are keys of aPolia and must be unique. FInit looks up edtDna by name, and
// Premenne looks up edtManzelkaPriezvisko and compares with the variable POBERATEL_DOCHODKU, so
// renaming these entries means changing the code there too. The variable names form the contract
// with the report template.
const TPole aPopisy[] = {
    {TDruh::Znak, "chkObmedzeny", "Daňovník s obmedzenou daňovou povinnosťou", "OBMEDZENY"},
    {TDruh::Znak, "chkUhrn90", "Úhrn príjmov 90% a viac", "UHRN90"},
    {TDruh::Znak, "chkPoberatelDochodku", "Poberateľ dôchodku", "POBERATEL_DOCHODKU"},
    {TDruh::Text, "edtManzelkaMeno", "Meno a priezvisko:", "MANZELKA_MENO"},
    {TDruh::Text, "edtManzelkaPriezvisko", "", "MANZELKA_PRIEZVISKO"},
    {TDruh::Text, "edtManzelkaRC", "Rodné číslo:", "MANZELKA_RC"},
    {TDruh::Text, "edtManzelkaUlica", "Ulica / číslo / PSČ:", "MANZELKA_ULICA"},
    {TDruh::Text, "edtManzelkaCislo", "", "MANZELKA_CISLO"},
    {TDruh::Text, "edtManzelkaPSC", "", "MANZELKA_PSC"},
    {TDruh::Text, "edtManzelkaObec", "Obec / štát:", "MANZELKA_OBEC"},
    {TDruh::Text, "edtManzelkaStat", "", "MANZELKA_STAT"},
    {TDruh::Text, "edtMesiace", "Mesiace:", "MANZELKA_MESIACE"},
    {TDruh::Suma, "edtUhrnManzelka", "Úhrn príjmov:", "MANZELKA_PRIJEM"},
    {TDruh::Znak, "chkDochodok", "Uplatňujem si NČZD - dôchodok:", "DOCHODOK"},
    {TDruh::Suma, "edtSumaDochodku", "Úhrnná suma dôchodku:", "SUMA_DOCHODKU"},
    {TDruh::Znak, "chkDDS", "Uplatňujem si NČZD - CODP / DDS:", "DDS"},
    {TDruh::Suma, "edtSumaDDS", "Úhrnná suma prísp. na CODP / DDS:", "SUMA_DDS"},
    {TDruh::Znak, "chkBonusUroky", "Uplatňujem si nárok na bonus na úroky:", "BONUS_UROKY"},
    {TDruh::Znak, "chkNiePodlaOsPredpisu", "Nebol poskytnutý podľa os. predpisu:", "BONUS_UROKY_NIE_PODLA_OS"},
    {TDruh::Text, "edtNarokMesiac", "Posl. krát nárok za mesiac / rok:", "BONUS_UROKY_MESIAC"},
    {TDruh::Text, "edtNarokRok", "", "BONUS_UROKY_ROK"},
    {TDruh::Suma, "edtSumaUrokov", "Suma úrokov za zdaňovacie obdobie:", "SUMA_UROKOV"},
    {TDruh::Datum, "edtDatumZacatiaUrocenia", "Dátum začatia úročenia úveru:", "DATUM_ZACATIA_UROCENIA"},
    {TDruh::Datum, "edtDatumUzavretiaZmluvy", "Dátum uzavretia zmluvy o úvere:", "DATUM_UZAVRETIA_ZMLUVY"},
    {TDruh::Znak, "chkDodatocnePoistne", "Uplatňujem si dodatočné poistné:", "DODPOIST"},
    {TDruh::Suma, "edtDodatocnePoistne", "Úhrnná suma dod. príspevkov:", "SUMA_DODPOIST"},
    {TDruh::Znak, "chkZamPremia", "Žiadam o vyplatenie zam. prémie:", "ZAM_PREMIA"},
    {TDruh::Znak, "chkPotvrdenie", "Žiadam potvrdenie:", "POTVRDENIE"},
    {TDruh::Text, "edtPocetZam", "Počet iných zamestnávateľov:", "POCET_ZAM"},
    {TDruh::Text, "edtMesto", "V:", "MIESTO"},
    {TDruh::Datum, "edtDna", "dňa:", "DNA"},
};

} // namespace

TREP_MZDZiadostRZDForm::TREP_MZDZiadostRZDForm() {
  setObjectName(S("REP_MZDZiadostRZDForm"));
  setWindowTitle(S("Žiadosť o vykonanie RZD"));
  auto* g = new QGridLayout(PanelClient);
  lblZamestnanec = new QLabel(PanelClient);
  lblZamestnanec->setObjectName(S("lblZamestnanec"));
  g->addWidget(lblZamestnanec, 0, 0, 1, 3);
  // Here c is the column of the next control. A labelled entry opens a new row and resets c to 1,
  // so the first one lands in row 2. For the address the street goes to column 1, the number to
  // column 2 and the postcode to column 3, all in one row.
  int r = 1, c = 1;
  for (const TPole& p : aPopisy) {
    QWidget* w = nullptr;
    switch (p.nDruh) {
    case TDruh::Znak:
      w = CreateCheckBox(PanelClient, p.sMeno, QString());
      break;
    case TDruh::Text:
      w = CreateTextEdit(PanelClient, p.sMeno);
      break;
    case TDruh::Suma:
      // This editor is constructed directly, without a helper that takes the name, so its object
      // name is set separately.
      w = new TSYS_CurrencyEdit(PanelClient);
      w->setObjectName(QLatin1String(p.sMeno));
      break;
    case TDruh::Datum:
      w = TREP_DanovyDialog::PrazdnyDatum(PanelClient, p.sMeno);
      break;
    }
    // Premenne finds the widget again through this entry; the map does not own it, since
    // PanelClient is the parent that deletes it.
    aPolia.insert(QLatin1String(p.sMeno), w);
    // A label without text continues the row before it (surname beside first name).
    if (*p.sPopis) {
      ++r;
      c = 1;
      auto* l = new QLabel(S(p.sPopis), PanelClient);
      l->setBuddy(w);
      g->addWidget(l, r, 0);
    }
    g->addWidget(w, r, c++);
  }
  chkOznacene = CreateCheckBox(PanelClient, "chkOznacene", S("tlačiť pre označených zamestnancov"));
  g->addWidget(chkOznacene, ++r, 0, 1, 3);
  g->setRowStretch(r + 1, 1);
}

bool TREP_MZDZiadostRZDForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // value() returns a null pointer for an unknown name, so this line relies on edtDna being in the
  // table as a date entry.
  static_cast<QDateEdit*>(aPolia.value(S("edtDna")))->setDate(TSYS_Hodiny::Dnes());
  if (nSubjektAkt > 0) {
    // The current record is a settlement, so its employee has to be looked up before the reference
    // and name can be shown.
    const int nPracovnik = int(GetTriedaVarI(927, nSubjektAkt, S("pracovnik")));
    lblZamestnanec->setText(GetReferSubjektu(nPracovnik) + S(" - ") + GetNazovSubjektu(nPracovnik));
  }
  return true;
}

bool TREP_MZDZiadostRZDForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

// Returns name and value pairs in the order of the table. Most entries give one pair, an amount
// gives two, and MANZELKA_UPLATNUJE is added without a control of its own: it is derived from the
// surname editor, right after POBERATEL_DOCHODKU.
QList<std::pair<QString, QString>> TREP_MZDZiadostRZDForm::Premenne() const {
  QList<std::pair<QString, QString>> a;
  for (const TPole& p : aPopisy) {
    QWidget* w = aPolia.value(QLatin1String(p.sMeno));
    const QString sPremenna = QLatin1String(p.sPremenna);
    switch (p.nDruh) {
    case TDruh::Znak:
      // A ticked box prints as an "x" in its field on the form, an unticked one as nothing.
      a.append({sPremenna, static_cast<QCheckBox*>(w)->isChecked() ? S("x") : QString()});
      break;
    case TDruh::Text:
      a.append({sPremenna, static_cast<QLineEdit*>(w)->text()});
      break;
    case TDruh::Suma: {
      // The form has separate places for whole and decimal digits. An amount of 1234.5 is written
      // as "1234.50", the dot is at index 4, and the pairs become _CELE "1234" and _DESATINNE
      // "50". The split relies on a dot as the separator, whatever the regional settings.
      const QString s = CurrToStrDot(static_cast<TSYS_CurrencyEdit*>(w)->Value(), 2);
      const qsizetype i = s.indexOf(u'.');
      a.append({sPremenna + S("_CELE"), s.left(i)});
      a.append({sPremenna + S("_DESATINNE"), s.mid(i + 1, 2)});
      break;
    }
    case TDruh::Datum: {
      // A date left empty in the dialog is not valid and is passed on as an empty string.
      const QDate d = TREP_DanovyDialog::Datum(static_cast<QDateEdit*>(w));
      a.append({sPremenna, d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString()});
      break;
    }
    }
    // The spouse is claimed when her surname is given.
    if (sPremenna == QLatin1String("POBERATEL_DOCHODKU"))
      a.append({S("MANZELKA_UPLATNUJE"),
                static_cast<QLineEdit*>(aPolia.value(S("edtManzelkaPriezvisko")))->text().trimmed().isEmpty() ? QString()
                                                                                                          : S("x")});
  }
  return a;
}

bool TREP_MZDZiadostRZDForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  const TSYS_WaitCursor kurzor;
  PrintReport([&] {
    const QString sSablona = SYS_Global->sExePath + S("reports/frx_mzd_ziadost_rzd.xml");
    if (!QFileInfo(sSablona).isFile())
      throw EKolmar(S("Súbor \"%1\" neexistuje !").arg(sSablona));
    // With the box ticked, the marked records replace the current one; the current record is then
    // printed only if it is marked too.
    QList<int> aVyber = chkOznacene->isChecked() ? aSubjekty : QList<int>{nSubjektAkt};
    QStringList aId;
    for (int n : aVyber)
      aId << QString::number(n);
    auto q = CreateQuery();
    // The query starts from the settlements and reaches the person through outer joins, so a
    // settlement keeps its row even where personal data or the state is absent. Rows come in the
    // order of the employee's reference, not in the order of marking, and the settlement number
    // decides between equal ones.
    q->SQL = QStringList{S("SELECT z.cislo_subjektu, z.meno, z.priezvisko, z.titul, z.rodne_cislo, "
                           "trim(coalesce(z.ulica, '')) AS ulica, trim(coalesce(z.cislo, '')) AS cislo, "
                           "coalesce(z.obec, '') AS obec, coalesce(z.psc, '') AS psc, st.kod AS stat, p.refer "
                           "FROM ksz.mzd_rocne_zuctovanie r LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = "
                           "r.pracovnik LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = r.pracovnik LEFT JOIN "
                           "ksz.mzd_stat st ON st.cislo_subjektu = z.stat WHERE r.cislo_subjektu = "
                           "ANY(CAST(:vyber AS integer[])) ORDER BY p.refer, r.cislo_subjektu")};
    // The numbers travel as one array parameter, so the statement stays the same for one record or
    // for hundreds. With nothing marked the array holds just 0, which keeps it from being empty
    // and selects no settlement other than number 0.
    q->SetParam(S("vyber"), ArrayLiteral(aId.isEmpty() ? QStringList{S("0")} : aId));
    q->Open();
    // Moved to the member so that the dataset outlives this callback; the report receives a raw
    // pointer to it.
    QData = std::move(q);
    SYS_ReportForm->LoadReport(S("mzd_ziadost_rzd"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    report.SetDataSet(S("frxDBData"), QData.get());
    const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)).trimmed(); };
    // No page background is set here; the template is given the program folder in IMAGE_PATH
    // instead.
    report.SetVariable(S("IMAGE_PATH"), SYS_Global->sExePath);
    // The request concerns the year before the working one, passed as text: working year 2025
    // gives "2024".
    report.SetVariable(S("ROK"), QString::number(SYS_Global->sRok.trimmed().toInt() - 1));
    report.SetVariable(S("FIRMA"), firma("FIRMA_NAZOV") + S(", ") + firma("ULICA") + u' ' + firma("CISLO") + S(", ") +
                                       firma("PSC") + u' ' + firma("OBEC"));
    // These values are set once for the whole report, not per row. When several marked employees
    // are printed, the spouse, the amounts and the ticks from the dialog therefore apply to every
    // one of them.
    for (const auto& [s, v] : Premenne())
      report.SetVariable(s, v);
    report.SetVariable(S("COPYRIGHT"), SYS_Global->GetCopyright());
    report.SetVariable(S("SPRACOVAL"), SYS_Global->GetSpracoval());
  });
  // The dataset is released only after PrintReport returns, because the report works with its
  // pointer until then.
  QData.reset();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDZiadostRZDForm);
