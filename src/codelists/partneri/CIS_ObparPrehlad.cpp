/*
 * Builds the grid of business partners: the query, the columns, the formatting of values and the
 * functions that can be started from it. The constructor only sets things up; the work happens
 * later in the handlers it leaves behind. Once the query is opened, the AfterOpen handler attaches
 * formats to the fields, and the row style callback reads Hlavicka again for the row it is given.
 * The functions receive this overview itself as their argument. Column names, field names in the
 * handlers and names in the row check must all agree with the names the query returns.
 */
#include "codelists/partneri/CIS_ObparPrehlad.h"

#include "codelists/partneri/CIS_ObparForm.h"
#include "codelists/partneri/CIS_PartnerVymena.h"
#include "codelists/partneri/CIS_ViesKontrola.h"
#include "codelists/partneri/CIS_ZoznamDPHKontrola.h"

namespace {

// Any value other than "A" or "N" is shown as it stands, only trimmed, so an unexpected flag stays
// visible instead of turning into a "Nie".
QString AnoNie(const TSYS_Field&, const QVariant& v) {
  const QString s = v.toString().trimmed();
  return s == QLatin1String("A") ? QStringLiteral("Ano") : s == QLatin1String("N") ? QStringLiteral("Nie") : s;
}

struct TStlpec {
  const char* sField;
  const char* sCaption;
  int nSirka;
};

// The order here is the order of the columns in the grid. Captions hold UTF-8 text and are
// converted with fromUtf8; fromLatin1 would break every accented letter into two characters.
const TStlpec aStlpce[] = {
    {"refer", "Číslo", 60},         {"sknazov", "Skrátený názov", 150}, {"nazov", "Názov", 220},
    {"nazov2", "Názov 2", 120},     {"adresa", "Adresa", 150},          {"obec", "Obec", 120},
    {"psc", "PSČ", 50},             {"penurok", "Pen. úrok", 60},       {"skupina_refer", "Skupina", 60},
    {"skupina_nazov", "Skupina názov", 120}, {"ico", "IČO", 80},         {"dic", "DIČ", 90},
    {"icdph", "IČ DPH", 100},       {"ucet", "Účet", 130},              {"kod_banky_refer", "Kód banky", 60},
    {"iban", "IBAN", 200},          {"sidlo_banky", "Sídlo banky", 120}, {"telefon", "Telefón", 100},
    {"mobil", "Mobil", 100},        {"email", "EMail", 150},            {"zastupca", "Zástupca", 120},
    {"poznamky", "Poznámky", 150},  {"cislo_du_refer", "Číslo DÚ", 60}, {"cislo_du_nazov", "Číslo DÚ - názov", 150},
    {"zlava", "Zľava", 60},         {"p_nazov", "P. názov", 150},       {"p_nazov2", "P. názov 2", 120},
    {"p_adresa", "P. adresa", 150}, {"p_obec", "P. obec", 120},         {"p_psc", "P. PSČ", 50},
    {"dlhy_nazov", "Dlhý názov", 200}, {"icdph_platne", "IČ DPH platné", 70},
    {"icdph_datum_kontroly", "IČ DPH dátum kontroly", 90}, {"externe_id", "Externé ID", 90},
    {"ucet_platny", "Účet platný", 70}, {"ucet_datum_kontroly", "Účet dátum kontroly", 90}};

// A pair is "checked, invalid" when its flag is "N" and it has a date.
bool Neplatny(const TSYS_DataSet& ds, int nRow, const QString& sPlatne, const QString& sDatum) {
  // A query without one of the two columns leaves the row unmarked instead of failing.
  const TSYS_Field* pPlatne = ds.FindField(sPlatne);
  const TSYS_Field* pDatum = ds.FindField(sDatum);
  if (!pPlatne || !pDatum)
    return false;
  const QVariant vPlatne = ds.RowValue(nRow, pPlatne->Index());
  const QVariant vDatum = ds.RowValue(nRow, pDatum->Index());
  // The date separates a failed check from one not made: "N" with a valid date gives true, "N"
  // with a null date gives false, and "A" gives false whatever the date.
  return !vPlatne.isNull() && !vDatum.isNull() && vPlatne.toString().trimmed() == QLatin1String("N") &&
         vDatum.toDateTime().isValid();
}

} // namespace

TCIS_ObparPrehlad::TCIS_ObparPrehlad() {
  QStringList aSql = TCIS_ObparForm::Popis(true).Citanie(QString());
  aSql.removeLast(); // the condition on one record
  // Takes the place of the condition just removed, so the removal has to come first; the other way
  // round it would drop the ordering and keep the condition.
  aSql << QStringLiteral(" ORDER BY refer");
  Hlavicka.SQL = aSql;
  for (const TStlpec& s : aStlpce) {
    const int nCol = DevGrid->AddColumn(QString::fromLatin1(s.sField), QString::fromUtf8(s.sCaption), s.nSirka);
    // qstrcmp compares the text; == on two const char pointers would compare addresses. These
    // columns stay in the grid but start hidden.
    if (qstrcmp(s.sField, "skupina_nazov") == 0 || qstrcmp(s.sField, "dlhy_nazov") == 0)
      DevGrid->SetColumnVisible(nCol, false);
  }
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    for (const char* s : {"penurok", "zlava"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral("0.00");
    for (const char* s : {"icdph_datum_kontroly", "ucet_datum_kontroly"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral("dd.mm.yyyy");
    // This changes the shown text alone. The row check goes on comparing the stored "N", not
    // "Nie".
    for (const char* s : {"icdph_platne", "ucet_platny"})
      ds.FieldByName(QString::fromLatin1(s)).OnGetText = AnoNie;
  };
  DevGrid->SetRowStyle([this](int nRow) { return StylRiadku(nRow); });
  RegisterFunkcia(nFunkciaExpImp, [this] { TCIS_PartnerVymena::FExpImpPartner(*this); });
  RegisterFunkcia(nFunkciaKontrolaDPH, [this] { TCIS_ZoznamDPHKontrola::Platitelia().Spusti(*this); });
  RegisterFunkcia(nFunkciaKontrolaUctov, [this] { TCIS_ZoznamDPHKontrola::Ucty().Spusti(*this); });
  RegisterFunkcia(nFunkciaVies, [this] { TCIS_ViesKontrola::FKontrolaPlatDPHVies(*this); });
}

// One failed pair is enough for red: a partner with a valid VAT number but an account checked as
// invalid is still marked.
TGridRowStyle TCIS_ObparPrehlad::StylRiadku(int nRow) const {
  if (Neplatny(Hlavicka, nRow, QStringLiteral("icdph_platne"), QStringLiteral("icdph_datum_kontroly")) ||
      Neplatny(Hlavicka, nRow, QStringLiteral("ucet_platny"), QStringLiteral("ucet_datum_kontroly")))
    return TGridRowStyle::Red;
  return TGridRowStyle::Default;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_ObparPrehlad);
