/*
 * Drives the registration-list dialog through its buttons, fields and lookups, then compares the
 * messages it gives, the row left in its table and the XML file it writes. Each test makes a
 * TDialogT, which owns the test client and the form, puts employees and contracts into the
 * client's database and enters rows. Uloz enters and saves a row, and Spravy hands over the
 * messages not yet read, so an earlier step's messages must be taken before the next step can be
 * judged alone. Exports land in the XML folder of the client's home, where Subory lists them. The
 * same fixture serves the list of 2026 and the older list of 2013, which differ in fields, checks
 * and output.
 */
#include "SocPoistKlient.h"
#include "reports/insurance/REP_MZDHromRegListFOForm_old.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SuborTestu.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The literals hold Slovak letters as UTF-8 bytes, so they are decoded explicitly; names, messages
// and file contents are compared exactly.
QString S(const char* s) { return QString::fromUtf8(s); }

using TStlpce = TSocPoistKlient::TStlpce;
using TZam = TMzdyZamestnanci::TZamestnanec;

// The dialog as the launcher makes it, on the client of TSocPoistKlient in payroll
// month nMesiac of 2026, the agency's host the tests' own.
template <class TForm = TREP_MZDHromRegListFOForm>
struct TDialogT {
  explicit TDialogT(int nMesiac = 12) : k(2026, nMesiac) {
    // The host stored here becomes the start of the XML namespace in the exported file, so it must
    // be in place before an export. Schema2026 looks for this same host, and the two have to be
    // changed together.
    k.s.AsOwner(S("UPDATE ksz.vykaz_adresy SET hodnota = 'http://socpoist.test.invalid' WHERE vykaz = 'RLZEC'"));
    f.FormCreate();
    f.FInit(902, 902);
  }
  // The messages since the last call, "E: text" or "W: text".
  QStringList Spravy() {
    // aMessages is never cleared here; nPrecitane moves on instead. After a call that read two
    // messages it stands at 2, and the next call starts with the third. Clearing aMessages
    // elsewhere would leave the index past the end and hide the messages that follow. Whatever is
    // not TMsgKind::Fail is given as "W: ".
    QStringList a;
    const auto& aSpravy = k.s.prompter.aMessages;
    for (; nPrecitane < aSpravy.size(); ++nPrecitane)
      a << (aSpravy[nPrecitane].kind == TMsgKind::Fail ? S("E: ") : S("W: ")) + aSpravy[nPrecitane].sText;
    return a;
  }
  // A new row with the given fields, saved by the button.
  QStringList Uloz(const TStlpce& aPolia) {
    // The handler is called directly, while btnUloz is clicked, and a click on a disabled button
    // does nothing. The fields go straight into the table in the order of aPolia. A refused row
    // stays in entry, so the caller has to cancel it or go on with it.
    f.btnZaradenieClick();
    for (const auto& [sPole, v] : aPolia)
      f.tblRLFO.FieldByName(sPole).SetValue(v);
    f.btnUloz->click();
    return Spravy();
  }
  // Writes to the table's current row and opens no edit itself, so a row must already be in entry,
  // from btnZaradenieClick or Append.
  void Set(const char* sPole, const QVariant& v) { f.tblRLFO.FieldByName(sPole).SetValue(v); }
  QString Get(const char* sPole) const { return f.tblRLFO.FieldByName(sPole).AsString(); }
  // The dialog's prepared-by name, as the user types it over the login.
  void Vyplnil(const QString& s) {
    // Edit has to come first, as the parameter record is not otherwise open for writing here. It
    // is not posted afterwards: the export is expected to see the typed name all the same.
    f.tblParam.Edit();
    f.tblParam.FieldByName("VYPLNIL").SetAsString(s);
  }
  // The XML folder's files.
  QStringList Subory() const { return QDir(k.home.File(S("XML"))).entryList(QDir::Files); }

  // Declared before f, so the client and its database exist when the form is constructed and
  // outlive it on destruction.
  TSocPoistKlient k;
  TForm f;
  // Index of the first message not yet returned. It starts at 0, so anything reported while the
  // constructor ran comes out of the first Spravy call.
  qsizetype nPrecitane = 0;
};
using TDialog = TDialogT<>;
using TDialog2013 = TDialogT<TREP_MZDHromRegListFOForm_old>;

// A registration that passes every check: paid in cash, 40 hours.
TStlpce Prihlaska(int nPracovnik, const TStlpce& aIne) {
  // Starts from a full set of fields and lays aIne over it: a field already present is replaced
  // where it stands, a new one goes to the end. So PA_UVAZOK 0 takes the place of 40, while
  // PA_UCET is appended. The default ZECN passes without PA_TYPZAMPOM; a caller that switches to
  // ZEC must add that field or the save is refused.
  TStlpce a{{S("TYP"), S("PA")},           {S("PRACOVNIK"), nPracovnik},
            {S("PA_TYPZEC"), S("ZECN")},   {S("PA_DATVZNIKPOIST"), QDate(2026, 3, 15)},
            {S("PA_SPOSOB_VYPLATY"), S("1")}, {S("PA_UVAZOK"), 40},
            {S("PA_MIESTO_VYKONU_PRACE"), S("101")}, {S("PA_DRUH_PRACE"), S("1234")}};
  for (const auto& [s, v] : aIne) {
    auto it = std::find_if(a.begin(), a.end(), [&](const auto& p) { return p.first == s; });
    // The void cast gives both branches of the conditional the same type, since append returns
    // nothing.
    it == a.end() ? a.append({s, v}) : void(it->second = v);
  }
  return a;
}

// Lower limit of PA_DATUMOOP, counted from the insurance start: with 15 March 2026 the first day
// accepted is 1 February 2026.
const QString sOopMenej = S("E: Dátum oznámenia uplatnenia OOP nemôže byť menší ako 1. deň kalendárneho mesiaca "
                            "predchádzajúci mesiacu dátumu vzniku poistenia !");
// Upper limit of PA_DATUMOOP, counted from dDnes and not from the insurance start.
const QString sOopViac = S("E: Dátum oznámenia uplatnenia OOP nemôže byť väčší ako systémový dátum plus jeden mesiac !");

// Runs a table of single rows through the save button. A row is either kept, with the table back
// in browsing, or refused with exactly one message and left in entry. The account cases follow the
// table because they also look at the stored text or expect a warning on a row that is kept.
TEST(HromRegListFO, SaveChecksRefuseOrKeepTheRow) {
  TDialog d;
  // The last day of January makes the month's addition end on a shorter month: 31 January plus one
  // month is 28 February 2026. Together with the lower limit, the accepted PA_DATUMOOP runs from 1
  // to 28 February, and the cases stand on both ends and one day outside each.
  d.f.dDnes = QDate(2026, 1, 31);
  const TZam z = d.k.Zamestnanec(S("Novák Ján"), S("8001011234"));
  // The contract carries the IČPV that the deregistration cases look up: 123456789012 is found,
  // 999999999999 is not.
  d.k.m.Zmluva(z, 1, S("001"), QDate(2025, 1, 1), {}, Currency(40), S("123456789012"));
  const int p = z.nPracovnik;
  const QVariant vNic;
  // Where a check has a limit, the cases come in pairs around it, such as 0 hours refused and 0.01
  // hours kept. A new case needs its exact message, or an empty one when the row is to be saved.
  const struct {
    const char* sPripad;
    TStlpce aPolia;
    QString sSprava; // empty: saved
  } aPripady[] = {
      {"no kind", {{S("PRACOVNIK"), p}}, S("E: Typ riadku je povinný údaj !")},
      {"no employee", {{S("TYP"), S("ZP")}}, S("E: Zamestnanec je povinný údaj !")},
      {"ZEC without the type of relation", Prihlaska(p, {{S("PA_TYPZEC"), S("ZEC")}}),
       S("E: Typ zamestnaneckého pomeru je povinný údaj !")},
      {"ZECN without it", Prihlaska(p, {}), {}},
      {"OOP on the first day of the month before", Prihlaska(p, {{S("PA_TYPZEC"), S("ZECD2")}, {S("PA_DATUMOOP"), QDate(2026, 2, 1)}}), {}},
      {"OOP a day earlier", Prihlaska(p, {{S("PA_TYPZEC"), S("ZECD2")}, {S("PA_DATUMOOP"), QDate(2026, 1, 31)}}), sOopMenej},
      {"OOP today plus a month", Prihlaska(p, {{S("PA_TYPZEC"), S("ZECD2")}, {S("PA_DATUMOOP"), QDate(2026, 2, 28)}}), {}},
      {"OOP a day later", Prihlaska(p, {{S("PA_TYPZEC"), S("ZECD2")}, {S("PA_DATUMOOP"), QDate(2026, 3, 1)}}), sOopViac},
      {"no hours", Prihlaska(p, {{S("PA_UVAZOK"), 0}}), S("E: Rozsah pracovného času je povinný údaj !")},
      {"0.01 hours", Prihlaska(p, {{S("PA_UVAZOK"), S("0.01")}}), {}},
      {"a deregistration of an IČPV no contract has",
       {{S("TYP"), S("OD")}, {S("PRACOVNIK"), p}, {S("ICPV"), S("999999999999")}}, S("E: IČPV neexistuje !")},
      {"a deregistration of his IČPV", {{S("TYP"), S("OD")}, {S("PRACOVNIK"), p}, {S("ICPV"), S("123456789012")}}, {}},
      {"a foreign account without BIC",
       Prihlaska(p, {{S("PA_SPOSOB_VYPLATY"), S("0")}, {S("PA_UCET"), S("CZ6508000000192000145399")}}),
       S("E: Pre účet iný ako slovenský \"SWIFT/BIC\" kód je povinný údaj !")},
  };
  for (const auto& c : aPripady) {
    // The expectations below are shared by all the cases, so the trace is what tells which one
    // failed.
    SCOPED_TRACE(c.sPripad);
    // A row in entry is already part of RecordCount, so it is taken off; nPred is then the number
    // of saved rows, and one successful save must give nPred + 1.
    const int nPred = d.f.tblRLFO.RecordCount() - (d.f.tblRLFO.Editing() ? 1 : 0);
    const QStringList a = d.Uloz(c.aPolia);
    if (c.sSprava.isEmpty()) {
      EXPECT_EQ(a, QStringList());
      EXPECT_EQ(d.f.tblRLFO.State(), TDataSetState::Browse);
      EXPECT_EQ(d.f.tblRLFO.RecordCount(), nPred + 1);
      EXPECT_EQ(d.f.lblRezim->text(), S("RLFO - režim: Prezeranie"));
    } else {
      EXPECT_EQ(a, QStringList{c.sSprava});
      EXPECT_EQ(d.f.tblRLFO.State(), TDataSetState::Insert) << "the row stays in entry";
      EXPECT_EQ(d.f.lblRezim->text(), S("RLFO - režim: Nový"));
      // A refused row is still open, so it is dropped before the next case enters its own;
      // otherwise the saved rows could not be counted from a known state.
      d.f.btnZrus->click();
    }
  }
  // A lower-case Slovak IBAN is upper-cased before its check and needs no BIC.
  EXPECT_EQ(d.Uloz(Prihlaska(p, {{S("PA_SPOSOB_VYPLATY"), S("0")}, {S("PA_UCET"), S("sk3112000000198742637541")}})),
            QStringList());
  EXPECT_EQ(d.Get("PA_UCET"), S("SK3112000000198742637541"));
  // An invalid Slovak IBAN is warned of and the row is still kept.
  const int nPred = d.f.tblRLFO.RecordCount();
  // Differs from the accepted number above in the last digit alone, 2 for 1, which is enough to
  // break the mod-97 check of an IBAN. The result is a warning, "W: ", and not a refusal.
  const QStringList aIban =
      d.Uloz(Prihlaska(p, {{S("PA_SPOSOB_VYPLATY"), S("0")}, {S("PA_UCET"), S("SK3112000000198742637542")}}));
  // An assertion and not an expectation, because the next line reads element 0.
  ASSERT_EQ(aIban.size(), 1);
  EXPECT_TRUE(aIban[0].startsWith(S("W: Chybné IBAN číslo účtu: SK3112000000198742637542"))) << aIban[0].toStdString();
  EXPECT_EQ(d.f.tblRLFO.RecordCount(), nPred + 1);
  EXPECT_EQ(d.f.tblRLFO.State(), TDataSetState::Browse);
  // Deleting the last rows disables delete and edit.
  while (!d.f.tblRLFO.IsEmpty())
    d.f.btnVymaz->click();
  EXPECT_FALSE(d.f.btnVymaz->isEnabled());
  EXPECT_FALSE(d.f.btnOprava->isEnabled());
  EXPECT_TRUE(d.f.btnZaradenie->isEnabled());
}

// Goes through the visible controls instead of writing to the table, so it also covers the link
// from each editor to its field. The row is complete but for PA_TYPZAMPOM, and the refusal must
// leave what was typed in place.
TEST(HromRegListFO, ARowTypedByKeysIsRefusedThroughTheWindow) {
  TDialog d;
  const TZam z = d.k.Zamestnanec(S("Novák Ján"), S("8001011234"));
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  // With no row in entry there is nothing to save or edit, so both the save button and the detail
  // panel are off until btnZaradenie is clicked.
  EXPECT_FALSE(d.f.btnUloz->isEnabled());
  EXPECT_FALSE(d.f.pDetail->isEnabled());
  d.f.btnZaradenie->click();
  auto* typ = d.f.findChild<QComboBox*>(S("TYP"));
  ASSERT_TRUE(typ);
  ASSERT_TRUE(TKlavesnica::Vyber(typ, S("Prihláška"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(d.f.pStranky->currentIndex(), 1) << "the registration page follows the kind";
  // The employee is put in through FillLookup, the call that the contract-loading tests use too.
  // He has no contract here, so the type and the start date are entered by hand below.
  d.f.FillLookup(&d.f.tblRLFO, S("PRACOVNIK"), z.nPracovnik);
  auto* zec = d.f.findChild<QComboBox*>(S("PA_TYPZEC"));
  ASSERT_TRUE(TKlavesnica::Vyber(zec, S("Zamestnanec - pravidelný príjem"), TKlavesnica::TOdchod::Tab));
  TKlavesnica::Napis(d.f.findChild<QWidget*>(S("PA_DATVZNIKPOIST")), S("01.12.2026"), TKlavesnica::TOdchod::Tab);
  auto* pomer = d.f.findChild<QComboBox*>(S("PA_TYPZAMPOM"));
  // Choosing an employee for whom no contract is found still sets this field to "2", as the next
  // test shows, so it is emptied again to bring about the refusal.
  ASSERT_TRUE(TKlavesnica::Vyber(pomer, QString(), TKlavesnica::TOdchod::Tab));
  // Takes whatever was reported so far, so that the next call holds only what the save click
  // gives.
  d.Spravy();
  QTest::mouseClick(d.f.btnUloz, Qt::LeftButton);
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Typ zamestnaneckého pomeru je povinný údaj !")});
  EXPECT_EQ(d.Get("PA_TYPZEC"), S("ZEC"));
  EXPECT_EQ(d.Get("PA_DATVZNIKPOIST"), S("01.12.2026"));
  EXPECT_EQ(d.f.tblRLFO.State(), TDataSetState::Insert);
}

// Three employees differ in one point each: a contract starting in the payroll month with np 'N',
// one with other np and no hours, and one that started a month earlier. The rows are read straight
// after the lookup and never saved.
TEST(HromRegListFO, AnEmployeeChosenOnARegistrationLoadsHisContractOfThePayrollMonth) {
  TDialog d(12);
  const TZam z = d.k.Zamestnanec(S("Novák Ján"), S("8001011234"));
  const int n = d.k.m.Zmluva(z, 1, S("001"), QDate(2026, 12, 1));
  // These two columns decide what is checked first: np 'N' gives the type ZEC, and bez_uvazku 'A'
  // gives 99.99 in PA_UVAZOK although the contract sets no hours here.
  d.k.s.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET np = 'N', bez_uvazku = 'A' WHERE cislo_objektu = :n"),
                   {{S("n"), n}});
  const TZam z2 = d.k.Zamestnanec(S("Malá Eva"), S("8551011234"));
  d.k.m.Zmluva(z2, 1, S("001"), QDate(2026, 12, 1), {}, Currency());
  const TZam z3 = d.k.Zamestnanec(S("Stará Ida"), S("8552011234"));
  d.k.m.Zmluva(z3, 1, S("001"), QDate(2026, 11, 1), {}, Currency(20));
  // Each call leaves its row in entry, so the previous one is cancelled first. TYP is set before
  // the employee, as the lookup has to run on a row that is already a registration.
  const auto vyber = [&](const TZam& zam) {
    if (d.f.tblRLFO.Editing())
      d.f.btnZrus->click();
    d.f.btnZaradenieClick();
    d.Set("TYP", S("PA"));
    d.f.FillLookup(&d.f.tblRLFO, S("PRACOVNIK"), zam.nPracovnik);
  };
  vyber(z);
  EXPECT_EQ(d.Get("PA_TYPZEC"), S("ZEC"));
  EXPECT_EQ(d.Get("PA_TYPZAMPOM"), S("2"));
  EXPECT_EQ(d.Get("PA_DATVZNIKPOIST"), S("01.12.2026"));
  EXPECT_EQ(d.f.tblRLFO.FieldByName("PA_UVAZOK").AsCurrency(), Currency(S("99.99")));
  EXPECT_EQ(d.Get("PA_SPOSOB_VYPLATY"), S("0"));
  vyber(z2);
  EXPECT_EQ(d.Get("PA_TYPZEC"), S("ZECN")) << "np not 'N' is irregular income";
  EXPECT_EQ(d.f.tblRLFO.FieldByName("PA_UVAZOK").AsCurrency(), Currency(40)) << "0 hours take the year's standard";
  vyber(z3);
  EXPECT_EQ(d.Get("PA_TYPZEC"), QString()) << "in month 12 a November start is not found";
  EXPECT_EQ(d.Get("PA_TYPZAMPOM"), S("2"));
  EXPECT_EQ(d.Get("PA_ZAM_STATUTAR"), S("0"));
  // The contract has 20 hours, so an empty field shows that nothing was taken from it; the "2" and
  // "0" above are set even when no contract is found.
  EXPECT_TRUE(d.f.tblRLFO.FieldByName("PA_UVAZOK").IsNull());
  EXPECT_EQ(d.Spravy(), QStringList());
}

// The payroll month is December 2026. A contract ending on 15 December fills the OD_NP_ fields,
// since its np is 'A'; one that ended on 31 October is not taken, and the choice falls back to
// rbPPOdhl.
TEST(HromRegListFO, ADeregistrationChoosesItsSectionFromTheContractEndingInTheMonth) {
  TDialog d(12);
  const TZam z = d.k.Zamestnanec(S("Novák Ján"), S("8001011234"));
  const int n = d.k.m.Zmluva(z, 1, S("001"), QDate(2024, 2, 1), QDate(2026, 12, 15), Currency(40), S("111111111111"));
  d.k.s.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET np = 'A' WHERE cislo_objektu = :n"), {{S("n"), n}});
  d.f.btnZaradenieClick();
  d.Set("TYP", S("OD"));
  d.f.FillLookup(&d.f.tblRLFO, S("PRACOVNIK"), z.nPracovnik);
  EXPECT_TRUE(d.f.rbNPOdhl->isChecked());
  EXPECT_EQ(d.Get("OD_NP_DATVZNIKU"), S("01.02.2024"));
  EXPECT_EQ(d.Get("OD_NP_DATZANIKU"), S("15.12.2026"));
  EXPECT_EQ(d.Get("ICPV"), S("111111111111"));
  d.f.btnZrus->click();
  const TZam z2 = d.k.Zamestnanec(S("Malá Eva"), S("8551011234"));
  d.k.m.Zmluva(z2, 1, S("001"), QDate(2024, 2, 1), QDate(2026, 10, 31));
  d.f.btnZaradenieClick();
  d.Set("TYP", S("OD"));
  // A value put in beforehand, so that the empty field expected below proves that the lookup
  // clears it and does not merely leave it unset.
  d.Set("OD_NP_DATZANIKU", QDate(2026, 1, 1));
  d.f.FillLookup(&d.f.tblRLFO, S("PRACOVNIK"), z2.nPracovnik);
  EXPECT_TRUE(d.f.rbPPOdhl->isChecked()) << "a contract not ending in the month";
  EXPECT_EQ(d.Get("OD_NP_DATZANIKU"), QString());
}

// Two contracts of one employee are marked 'A' in their wage data and the one of the other
// employee 'N', so the function must give two rows for the first employee and none for the second.
TEST(HromRegListFO, TheBulkChangeRowsReplaceTheListWithOneRowPerComputedContract) {
  TDialog d;
  const TZam z = d.k.Zamestnanec(S("Novák Ján"), S("8001011234"));
  d.k.m.Zmluva(z, 1, S("001"), QDate(2025, 1, 1), {}, Currency(40), S("111111111111"));
  d.k.m.Zmluva(z, 2, S("005"), QDate(2026, 2, 1), {}, Currency(10), S("222222222222"));
  d.k.m.MzdoveUdaje(z, 1, S("A"));
  d.k.m.MzdoveUdaje(z, 2, S("A"));
  const TZam z2 = d.k.Zamestnanec(S("Malá Eva"), S("8551011234"));
  d.k.m.Zmluva(z2, 1, S("001"), QDate(2025, 1, 1));
  d.k.m.MzdoveUdaje(z2, 1, S("N"));
  // A row of another kind saved first: if the function added to the list instead of replacing it,
  // there would be three rows and one of them would not be "ZM".
  ASSERT_EQ(d.Uloz({{S("TYP"), S("ZP")}, {S("PRACOVNIK"), z.nPracovnik}, {S("ICPV"), S("111111111111")}}),
            QStringList());
  // The answer must be waiting before the action is triggered, because the question is asked while
  // trigger() runs.
  d.k.s.prompter.Expect(S("Nasledujúca funkcia vygeneruje hromadný registračný list typu \"Zmena\""), TAnswer::Yes);
  d.f.mniSposobVyplaty->trigger();
  EXPECT_EQ(d.Spravy(), QStringList());
  ASSERT_EQ(d.f.tblRLFO.RecordCount(), 2) << "the earlier row is dropped, the uncomputed contract left out";
  QStringList aIcpv;
  for (d.f.tblRLFO.First(); !d.f.tblRLFO.Eof(); d.f.tblRLFO.Next()) {
    EXPECT_EQ(d.Get("TYP"), S("ZM"));
    EXPECT_EQ(d.Get("PRACOVNIK_NAZOV"), S("Novák Ján"));
    EXPECT_EQ(d.f.tblRLFO.FieldByName("ZM_DATUM_ZMENY").AsDate(), QDate::currentDate());
    aIcpv << d.Get("ICPV");
  }
  // Sorted because the order of the generated rows is not what is being checked, only that each
  // contract has its own.
  aIcpv.sort();
  EXPECT_EQ(aIcpv, (QStringList{S("111111111111"), S("222222222222")}));
  EXPECT_TRUE(d.f.btnOprava->isEnabled());
  EXPECT_FALSE(d.f.btnUloz->isEnabled());
}

TEST(HromRegListFO, PreviewAndPrintAreRefused) {
  TDialog d;
  d.f.FRun();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Tlač RLZEC nie je podporovaný, na vytvorenie elektronického formátu prosím "
                                      "používajte tlačítko \"Export ...\" !")});
}

} // namespace

namespace {

// An employee of the export with his birth date, address and nationality state
// (code sStat with the register code sKod; none: not set).
template <class TD>
TZam Zamestnanec(TD& d, const char* sNazov, const char* sRc, const char* sUlica, const char* sCislo,
                 const char* sKod = nullptr, const char* sStat = nullptr) {
  // A template so that it takes both the 2026 and the 2013 dialog. The surname is the first word
  // of sNazov, but the first name is 'Ján' for everyone: "Malá Eva" is stored as Malá with the
  // name Ján. Apart from street and number, the address is the same for all.
  const TZam z = d.k.Zamestnanec(S(sNazov), S(sRc));
  // Stays null when no sKod is given, and the update then stores the employee without a state.
  QVariant vStat;
  if (sKod) {
    vStat = d.k.m.Register(901, 2026, S(sKod));
    d.k.s.owner.Exec(S("INSERT INTO ksz.mzd_stat (cislo_subjektu, kod) VALUES (:s, :k)"), {{S("s"), vStat}, {S("k"), S(sStat)}});
  }
  d.k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET priezvisko = :p, meno = 'Ján', datum_nar = '1980-01-01', "
                     "ulica = :u, cislo = :c, obec = 'Brno', psc = '60200', stat = :s, pohlavie = 'M', "
                     "miesto_nar = 'Brno' WHERE cislo_subjektu = :z"),
                   {{S("p"), S(sNazov).section(u' ', 0, 0)}, {S("u"), S(sUlica)}, {S("c"), S(sCislo)}, {S("s"), vStat},
                    {S("z"), z.nPracovnik}});
  return z;
}

// What the agency's published schema of 2026 (tests/xsd/RLZEC-v2026.xsd) says of
// the written file sSubor, empty when it is valid: read from a copy whose tests'
// host is put back to the agency's own, whose namespace the schema names.
QString Schema2026(const QString& sSubor) {
  QByteArray a = CitajSubor(sSubor);
  const QByteArray aTest = "http://socpoist.test.invalid/xsd/rlzec2026";
  // The closing quote is part of the search, so a longer namespace does not pass for this one.
  // Without the check the replacement could find nothing, and the schema error would not say why.
  if (!a.contains("xmlns=\"" + aTest + '"'))
    return S("not a list of 2026 with the tests' host: ") + sSubor;
  // Replaces every occurrence, so the namespace declaration and the schema location change
  // together.
  a.replace(aTest, "http://socpoist.sk/xsd/rlzec2026");
  // The copy lies beside the original, in the folder that Subory lists. A test has to read that
  // list before it calls this, or it finds one file too many.
  const QString sKopia = sSubor + S(".socpoist.xml");
  ZapisSubor(sKopia, a);
  return XsdError(sKopia, S("RLZEC-v2026.xsd"));
}

// Saves six rows, two registrations and one each of the kinds ZM, PE, ZP and OD, and exports them
// into one file. Chosen lines are compared whole, then the entire file is checked against the
// schema, which would catch a wrong order of elements that the single lines cannot show.
TEST(HromRegListFO, TheExportWritesEachRowKindAsTheAgencysList) {
  TDialog d;
  const TZam z = Zamestnanec(d, "Novák Ján", "8001011234", "Hlavná", "5", "703", "SK");
  const TZam c = Zamestnanec(d, "Dvořák Jan", "8002021234", "Masarykova", "12/3", "203", "CZ");
  d.k.m.Zmluva(z, 1, S("001"), QDate(2025, 1, 1), {}, Currency(40), S("123456789012"));
  d.f.dDnes = QDate(2026, 1, 31);
  const QStringList aNic;
  ASSERT_EQ(d.Uloz(Prihlaska(z.nPracovnik, {{S("PA_TYPZEC"), S("ZECD1DPP")}, {S("ICPV"), S("123456789012")},
                                            {S("PA_UVAZOK"), S("37.5")}})),
            aNic);
  ASSERT_EQ(d.Uloz(Prihlaska(c.nPracovnik, {{S("PA_TYPZEC"), S("ZEC")}, {S("PA_TYPZAMPOM"), S("2")},
                                            {S("ICPV"), S("999999999999")}})),
            aNic);
  ASSERT_EQ(d.Uloz({{S("TYP"), S("ZM")}, {S("PRACOVNIK"), z.nPracovnik}, {S("ICPV"), S("123456789012")},
                    {S("ZM_TYPZEC"), S("ZEC")}, {S("ZM_DATUM_ZMENY"), QDate(2026, 2, 1)}}),
            aNic);
  ASSERT_EQ(d.Uloz({{S("TYP"), S("PE")}, {S("PRACOVNIK"), z.nPracovnik}, {S("ICPV"), S("123456789012")},
                    {S("PE_TYPZEC"), S("ZEC")}, {S("PE_VZNIK_PRERUSENIA"), QDate(2026, 2, 2)}, {S("PE_DOVOD"), S("1")}}),
            aNic);
  ASSERT_EQ(d.Uloz({{S("TYP"), S("ZP")}, {S("PRACOVNIK"), z.nPracovnik}, {S("ICPV"), S("123456789012")},
                    {S("ZP_TYPZEC"), S("ZEC")}, {S("ZP_DATVZNIKPOIST"), QDate(2026, 3, 1)},
                    {S("ZP_DATZRUSENIAPOIST"), QDate(2026, 3, 1)}}),
            aNic);
  ASSERT_EQ(d.Uloz({{S("TYP"), S("OD")}, {S("PRACOVNIK"), z.nPracovnik}, {S("ICPV"), S("123456789012")},
                    {S("OD_PP_TYPZEC"), S("ZEC")}, {S("OD_PP_DATVZNIKU"), QDate(2025, 1, 1)},
                    {S("OD_PP_DATZANIKU"), QDate(2026, 3, 31)}}),
            aNic);
  d.f.rbPPOdhl->setChecked(true);
  // The ampersand is there to be escaped: unescaped it would make the file malformed XML.
  d.k.s.owner.Exec(S("UPDATE ksz.firma SET firma_nazov = 'Novák & syn' WHERE rok = 2026"));
  d.Vyplnil(S("Mzdárka Eva"));
  // The agency's employer numbers have ten digits.
  d.k.Konfiguracia({{S("icz"), S("1234567890")}});
  d.f.btnExport->click();
  const QStringList aSpravy = d.Spravy();
  ASSERT_EQ(aSpravy.size(), 1);
  ASSERT_TRUE(aSpravy[0].startsWith(S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r"))) << aSpravy[0].toStdString();
  const QStringList aSubory = d.Subory();
  ASSERT_EQ(aSubory.size(), 1);
  EXPECT_TRUE(aSubory[0].startsWith(S("vzor_RLZEC_")) && aSubory[0].endsWith(S(".xml"))) << aSubory[0].toStdString();
  const QByteArray aObsah = CitajSubor(d.k.home.File(S("XML/") + aSubory[0]));
  // The file has to begin with the XML itself, without a UTF-8 byte order mark.
  EXPECT_FALSE(aObsah.startsWith("\xEF\xBB\xBF"));
  // Split at CRLF, and contains() compares whole list elements, so a lone LF or a changed
  // indentation fails the checks below as much as a wrong value does.
  const QStringList a = QString::fromUtf8(aObsah).split(S("\r\n"));
  const auto ma = [&a](const char* s) { return a.contains(S(s)); };
  EXPECT_EQ(a.value(1), S("<spRegListZec xmlns=\"http://socpoist.test.invalid/xsd/rlzec2026\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xsi:schemaLocation=\"http://socpoist.test.invalid/xsd/rlzec2026 RLZEC-v2026.xsd\">"));
  EXPECT_TRUE(ma("            <nazov>Novák &amp; syn</nazov>"));
  // Pension-only agreement: its IČPV; ZEC: none.
  EXPECT_EQ(a.count(S("                    <icpv>123456789012</icpv>")), 5) << "every row but the second registration";
  // The second registration was saved with this number, but a registration of type ZEC is written
  // without one. That is why five of the six rows carry an IČPV.
  EXPECT_FALSE(aObsah.contains("999999999999"));
  EXPECT_TRUE(ma("                                <rozsahPracovnehoCasu>37.50</rozsahPracovnehoCasu>"));
  EXPECT_TRUE(ma("                                <rozsahPracovnehoCasu>40.00</rozsahPracovnehoCasu>"));
  // The Slovak employee: no foreigner's data; the Czech one with his address split.
  EXPECT_TRUE(ma("                    <priznakCudzinec>0</priznakCudzinec>"));
  EXPECT_TRUE(ma("                    <priznakCudzinec>1</priznakCudzinec>"));
  // Five of the six rows belong to the Slovak employee and have no address, so the one found is
  // the Czech employee's. His number "12/3" is split at the slash into 12 and 3.
  EXPECT_EQ(a.count(S("                        <adresa>")), 1);
  EXPECT_TRUE(ma("                            <supCislo>12</supCislo>"));
  EXPECT_TRUE(ma("                            <oCislo>3</oCislo>"));
  EXPECT_TRUE(ma("                            <statP>CZ</statP>"));
  // A change without a payment method writes no account.
  EXPECT_TRUE(ma("            <regListZec typRL=\"ZM\">"));
  EXPECT_TRUE(ma("                    <zmena datUplatnenia=\"01.02.2026\">"));
  EXPECT_EQ(a.count(S("                                <ucet>")), 2) << "only the two registrations";
  EXPECT_TRUE(ma("                            <zecPPOdhl typZec=\"ZEC\">"));
  EXPECT_TRUE(ma("        <zostavil>Mzdárka Eva</zostavil>"));
  EXPECT_EQ(Schema2026(d.k.home.File(S("XML/") + aSubory[0])), QString());
}

// Three causes stop the export in turn, and after each the folder must still hold only the older
// file. Later steps keep the earlier faults, which fixes the order of the checks: the namespace
// comes first, then the name of the preparer, then the dates of the rows.
TEST(HromRegListFO, AnExportThatCannotBeWrittenRightLeavesTheOlderFile) {
  TDialog d;
  const TZam z = Zamestnanec(d, "Novák Ján", "8001011234", "", "7");
  d.k.m.Zmluva(z, 1, S("001"), QDate(2025, 1, 1), {}, Currency(40), S("123456789012"));
  const QString sStary = d.k.home.File(S("XML/vzor_RLZEC_01-01-2026-08-00.xml"));
  ZapisSubor(sStary, "old");
  d.Vyplnil(S("Mzdárka Eva"));
  // The row is saved without its dates and no message, so the missing date is found only by the
  // export, which names the row and the field.
  ASSERT_EQ(d.Uloz({{S("TYP"), S("ZP")}, {S("PRACOVNIK"), z.nPracovnik}, {S("ICPV"), S("123456789012")},
                    {S("ZP_TYPZEC"), S("ZEC")}}),
            QStringList());
  d.f.btnExport->click();
  EXPECT_EQ(d.Spravy(),
            QStringList{S("E: Riadok č. 1: dátum datVznikPoist nie je vyplnený, export nie je možný !")});
  EXPECT_EQ(d.Subory(), QStringList{S("vzor_RLZEC_01-01-2026-08-00.xml")});
  EXPECT_EQ(CitajSubor(sStary), QByteArray("old"));
  // The agency takes no list without the name of who prepared it.
  d.Vyplnil(QString());
  // The row still lacks its date here, yet the missing name is the one message, so the name is
  // checked before the rows.
  d.f.btnExport->click();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Vyplnil je povinný údaj, export nie je možný !")});
  EXPECT_EQ(d.Subory().size(), 1);
  // Without the namespace row of the agency no file either.
  d.k.s.AsOwner(S("DELETE FROM ksz.vykaz_adresy WHERE vykaz = 'RLZEC'"));
  // Both the name and the row's date are still missing, and the namespace is reported ahead of
  // them.
  d.f.btnExport->click();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Menný priestor XML pre verziu rlzec2026 nie je zadaný !")});
  EXPECT_EQ(d.Subory().size(), 1);
}

// The agency's schema of 2026 takes one to 300 rows a file; a list outside that is
// refused before anything is written, and the older file stays.
TEST(HromRegListFO, AnExportTakesOneToThreeHundredRows) {
  TDialog d;
  const TZam z = Zamestnanec(d, "Novák Ján", "8001011234", "Hlavná", "5", "703", "SK");
  const QString sStary = d.k.home.File(S("XML/vzor_RLZEC_01-01-2026-08-00.xml"));
  ZapisSubor(sStary, "old");
  d.Vyplnil(S("Mzdárka Eva"));
  d.k.Konfiguracia({{S("icz"), S("1234567890")}});
  d.f.btnExport->click();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Hromadný registračný list nemá žiadny riadok, export nie je možný !")});
  EXPECT_EQ(d.Subory(), QStringList{S("vzor_RLZEC_01-01-2026-08-00.xml")});
  // 301 change rows, put in without the row checks the other tests cover.
  for (int i = 0; i < 301; ++i) {
    d.f.tblRLFO.Append();
    // Post is called on the table itself, so btnUloz and its checks are passed by. Set wants a
    // plain character pointer; the temporary made by toLatin1 lives until that call ends.
    for (const auto& [sPole, v] : TStlpce{{S("TYP"), S("ZM")},
                                          {S("PRACOVNIK"), z.nPracovnik},
                                          {S("ICPV"), S("123456789012")},
                                          {S("ZM_TYPZEC"), S("ZEC")},
                                          {S("ZM_DATUM_ZMENY"), QDate(2026, 2, 1)}})
      d.Set(sPole.toLatin1().constData(), v);
    d.f.tblRLFO.Post();
  }
  d.f.btnExport->click();
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Hromadný registračný list môže mať v jednom súbore najviac 300 riadkov, "
                                      "zoznam ich má 301, export nie je možný !")});
  EXPECT_EQ(d.Subory(), QStringList{S("vzor_RLZEC_01-01-2026-08-00.xml")});
  EXPECT_EQ(CitajSubor(sStary), QByteArray("old"));
  // Takes the list from 301 rows to 300, the largest number accepted, so the same data passes once
  // a single row is gone.
  d.f.tblRLFO.Last();
  d.f.tblRLFO.Delete();
  ASSERT_EQ(d.f.tblRLFO.RecordCount(), 300);
  d.f.btnExport->click();
  const QStringList aSpravy = d.Spravy();
  ASSERT_EQ(aSpravy.size(), 1);
  EXPECT_TRUE(aSpravy[0].startsWith(S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: "))) << aSpravy[0].toStdString();
  // The older file is still in the folder, so its name is removed to leave the one just written.
  QStringList aSubory = d.Subory();
  aSubory.removeAll(S("vzor_RLZEC_01-01-2026-08-00.xml"));
  ASSERT_EQ(aSubory.size(), 1);
  const QString sSubor = d.k.home.File(S("XML/") + aSubory[0]);
  EXPECT_EQ(QString::fromUtf8(CitajSubor(sSubor)).count(S("<regListZec typRL=\"ZM\">")), 300);
  EXPECT_EQ(Schema2026(sSubor), QString());
}

// The older list of 2013: rows of its own fields, its two checks only.
TEST(HromRegListFO2013, RowsOfTheOlderListAreCheckedOnlyForKindAndEmployee) {
  TDialog2013 d;
  const TZam z = d.k.Zamestnanec(S("Novák Ján"), S("8001011234"));
  EXPECT_EQ(d.f.tblRLFO.FindField(S("ICPV")), nullptr);
  EXPECT_EQ(d.f.tblRLFO.FieldByName("PA_UCET").Size(), 20);
  EXPECT_EQ(d.f.tblParam.FindField(S("TEL")), nullptr);
  // The form has not been shown yet, and isVisible() would be false for any of its children;
  // isVisibleTo tells whether the button would appear once the form is.
  EXPECT_FALSE(d.f.btnFunkcie->isVisibleTo(&d.f));
  EXPECT_EQ(d.f.FGetCisloVztahu(S("PA_KOD_BANKY"), false), 3);
  EXPECT_EQ(d.f.verzia.pTypyZec->aItems.size(), 17);
  EXPECT_EQ(d.f.verzia.pTypyZec->Text(S("ZECD4")), S("DoBPŠ bez dôchodkového poistenia - pravidelný príjem"));
  EXPECT_EQ(d.f.verzia.pTypyPomeru->aItems.size(), 2);
  EXPECT_EQ(d.f.verzia.pDovodyPrerusenia->aItems.size(), 10);
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  d.f.btnZaradenie->click();
  auto* typ = d.f.findChild<QComboBox*>(S("TYP"));
  ASSERT_TRUE(typ);
  ASSERT_TRUE(TKlavesnica::Vyber(typ, S("Prihláška"), TKlavesnica::TOdchod::Tab));
  EXPECT_EQ(d.f.tblRLFO.FindField(S("PA_ZAM_STATUTAR")), nullptr) << "the older row has no check-box fields";
  // The kind is chosen but no employee, so the click is refused and the row stays in entry. The
  // lookup below completes that same row, and the second click saves it.
  QTest::mouseClick(d.f.btnUloz, Qt::LeftButton);
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Zamestnanec je povinný údaj !")});
  d.f.FillLookup(&d.f.tblRLFO, S("PRACOVNIK"), z.nPracovnik);
  EXPECT_EQ(d.Get("PA_TYPZEC"), QString()) << "no contract is loaded";
  QTest::mouseClick(d.f.btnUloz, Qt::LeftButton);
  EXPECT_EQ(d.Spravy(), QStringList()) << "a registration with only kind and employee is kept";
  EXPECT_EQ(d.f.tblRLFO.State(), TDataSetState::Browse);
  // Starts a new row that has the employee but no kind, the other of the two checks.
  EXPECT_EQ(d.Uloz({{S("PRACOVNIK"), z.nPracovnik}}), QStringList{S("E: Typ riadku je povinný údaj !")});
}

// Two registrations, a deregistration and a change go into one file that is compared as a whole
// with a golden file. Any change to the data entered here therefore needs the matching change in
// that file.
TEST(HromRegListFO2013, TheExportWritesTheOlderListWithBirthDataAndAddressOfEveryone) {
  TDialog2013 d;
  const TZam z = Zamestnanec(d, "Novák Ján", "8001011234", "Hlavná", "12/3", "703", "SK");
  const TZam e = Zamestnanec(d, "Malá Eva", "8551011234", "", "7", "703", "SK");
  const QVariant vStav = d.k.m.Register(901, 2026, S("009"));
  d.k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET titul = 'Ing.', rod_stav = :r, rc_sp = '999', "
                     "telefon = NULL, mobil = NULL, email = NULL WHERE cislo_subjektu = :z"),
                   {{S("r"), vStav}, {S("z"), z.nPracovnik}});
  // The second employee has an e-mail and no telephone, the first has neither, so both states of
  // the contact data reach the file.
  d.k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET telefon = NULL, mobil = NULL, email = 'eva@firma.sk' "
                     "WHERE cislo_subjektu = :z"),
                   {{S("z"), e.nPracovnik}});
  ASSERT_EQ(d.Uloz({{S("TYP"), S("PA")}, {S("PRACOVNIK"), z.nPracovnik}, {S("PA_TYPZEC"), S("ZEC")},
                    {S("PA_DATVZNIKPOIST"), QDate(2026, 3, 1)}, {S("PA_UCET"), S("1234567890")},
                    {S("PA_KOD_BANKY_REFER"), S("0900")}, {S("PA_SIDLO_BANKY"), S("Bratislava")},
                    {S("PA_STATVYKPRACE"), S("SK")}, {S("PA_TYPZAMPOM"), S("2")}}),
            QStringList());
  ASSERT_EQ(d.Uloz({{S("TYP"), S("PA")}, {S("PRACOVNIK"), e.nPracovnik}, {S("PA_TYPZEC"), S("ZECN")},
                    {S("PA_DATVZNIKPOIST"), QDate(2026, 3, 1)}}),
            QStringList());
  ASSERT_EQ(d.Uloz({{S("TYP"), S("OD")}, {S("PRACOVNIK"), z.nPracovnik}, {S("OD_PP_PRACPOMER"), S("1")},
                    {S("OD_PP_DATVZNIKU"), QDate(2025, 1, 1)}, {S("OD_PP_DATZANIKU"), QDate(2026, 3, 31)}}),
            QStringList());
  ASSERT_EQ(d.Uloz({{S("TYP"), S("ZM")}, {S("PRACOVNIK"), e.nPracovnik}, {S("ZM_TYPZEC"), S("ZECN")},
                    {S("ZM_DATUM_ZMENY"), QDate(2026, 4, 1)}, {S("ZM_STATVYKPRACE"), S("AT")}}),
            QStringList());
  d.k.s.owner.Exec(S("UPDATE ksz.firma SET typ_organizacie = 'FO', fo_priezvisko = 'Veselý', fo_meno = 'Peter', "
                     "fo_titul = '' WHERE rok = 2026"));
  d.k.Konfiguracia({{S("icz"), S("1234567890")}, {S("rc"), S("7001011234")}});
  d.Vyplnil(S("Mzdárka Eva"));
  // Fixed, so that the comparison does not depend on the day of the run. Vyplnil has just left the
  // parameter record in edit, so the field can be set without another Edit.
  d.f.tblParam.FieldByName("DATUM_VYPLNENIA").SetAsDate(QDate(2026, 3, 2));
  d.f.btnExport->click();
  const QStringList aSpravy = d.Spravy();
  ASSERT_EQ(aSpravy.size(), 1);
  ASSERT_TRUE(aSpravy[0].startsWith(S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r")))
      << aSpravy[0].toStdString();
  const QStringList aSubory = d.Subory();
  ASSERT_EQ(aSubory.size(), 1);
  // The golden file was written by hand from the older list's description and its
  // differences to the list of 2026, line by line (no schema of 2013 is at hand).
  EXPECT_EQ(GoldenDiff(S("tests/reports/insurance/golden/rlzec2013.xml"),
                       CitajSubor(d.k.home.File(S("XML/") + aSubory[0]))),
            QString());
}

} // namespace
