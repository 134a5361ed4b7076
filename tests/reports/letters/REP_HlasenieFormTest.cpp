/*
 * Tests the notice to a tax office from the choice of payments to the printed PDF. THlasenieKlient
 * writes offices, partners and payouts into the tables; the form then reads them once an office is
 * typed into its lookup. The first test compares the resulting lines for several minimums, with
 * and without bank payments. The second corrects a line in the row editor, which works on the
 * form's own data set, and looks for the correction in the print.
 */
#include "reports/letters/ListyKlient.h"
#include "reports/letters/REP_HlasenieCisForm.h"
#include "reports/letters/REP_HlasenieForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The payments of the partners of a tax office: a client with two offices and the
// partners' bank and cash payouts, written straight into their tables.
struct THlasenieKlient {
  // The member t is constructed before this body runs, so the client is already open when the
  // offices are inserted.
  THlasenieKlient() {
    nNitra = Urad("DU1", "Daňový úrad Nitra", "Nitra", "94901", "Damborského 1");
    nTrnava = Urad("DU2", "Daňový úrad Trnava", "Trnava", "91701", "Hlavná 5");
    nPrazdny = Urad("DU3", "Daňový úrad Senica", "Senica", "90501", "Hviezdoslavova 3");
  }
  // Year 0 registers the office without a year, as Zaznam stores it as NULL.
  int Urad(const char* sRefer, const char* sNazov, const char* sMesto, const char* sPsc, const char* sAdresa) {
    const int n = t.Zaznam(5, QString::fromLatin1(sRefer), QString::fromUtf8(sNazov), 0);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.danove_urady (cislo_subjektu, mesto, psc, adresa) "
                                  "VALUES (:u, :m, :p, :a)"),
                   {{QStringLiteral("u"), n},
                    {QStringLiteral("m"), QString::fromUtf8(sMesto)},
                    {QStringLiteral("p"), QString::fromLatin1(sPsc)},
                    {QStringLiteral("a"), QString::fromUtf8(sAdresa)}});
    return n;
  }
  // A partner registered at office nUrad (0: at none).
  int Partner(const char* sRefer, const char* sNazov, int nUrad) {
    const int n = t.Partner(sRefer, sNazov, {"Odbyt", "Hlavná 1", "94901", "Nitra"});
    // Office 0 is stored as NULL, which is a partner without an office. The tax number is "10" and
    // the code, so partner 00001 has 1000001, and the test can derive it from an expected line.
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET cislo_du = NULLIF(:u, 0), dic = :d "
                                  "WHERE cislo_subjektu = :p"),
                   {{QStringLiteral("u"), nUrad}, {QStringLiteral("d"), QStringLiteral("10") + QLatin1String(sRefer)},
                    {QStringLiteral("p"), n}});
    return n;
  }
  struct TRiadok {
    const char* sOperacia;
    const char* sSuma;
  };
  // A cash payout of the year nRok to nPartner of sSuma with its lines.
  void Vydaj(int nPartner, int nRok, const QDate& d, const char* sSuma, const QList<TRiadok>& aRiadky) {
    // One counter numbers cash and bank documents together, so the number in "Výdavok 8" is the
    // document's place among all the calls of Vydaj and Vypis. Adding a call before others changes
    // the reasons expected in the tests.
    const int nCislo = ++nDokladov;
    const int n = t.Zaznam(1, QStringLiteral("PD%1").arg(nCislo), QStringLiteral("Výdavok %1").arg(nCislo), nRok);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, datum, partner, "
                                  "suma_dokl, typ) VALUES (:d, :dat, :p, CAST(:s AS numeric), 'V')"),
                   {{QStringLiteral("d"), n}, {QStringLiteral("dat"), d}, {QStringLiteral("p"), nPartner},
                    {QStringLiteral("s"), QString::fromLatin1(sSuma)}});
    // The partner of a cash document stands in its header, so 0 is passed to leave the partner out
    // of the lines.
    Riadky(QStringLiteral("ksz.pokladnicne_doklady_polozka"), n, aRiadky, 0);
  }
  // A bank statement of 2026 dated d with a payout of sSuma to nPartner.
  void Vypis(int nPartner, const QDate& d, const char* sOperacia, const char* sSuma) {
    const int n = t.Zaznam(2, QStringLiteral("BV%1").arg(++nDokladov));
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, datum) VALUES (:d, :dat)"),
                   {{QStringLiteral("d"), n}, {QStringLiteral("dat"), d}});
    // A bank statement's header has no partner; the line carries it.
    Riadky(QStringLiteral("ksz.bankove_vypisy_polozka"), n, {{sOperacia, sSuma}}, nPartner);
  }
  // Inserts the lines numbered from 1. With a partner, the second and third placeholders add the
  // column and its value to the statement; with 0 they become empty, because the cash lines are
  // written without that column.
  void Riadky(const QString& sTabulka, int nDoklad, const QList<TRiadok>& aRiadky, int nPartner) {
    int nRiadok = 0;
    for (const TRiadok& r : aRiadky)
      t.s.owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, riadok, operacia, suma_r, suma_r_cm%2) "
                                    "VALUES (:d, :r, :o, CAST(:s AS numeric), CAST(:s AS numeric)%3)")
                         .arg(sTabulka, nPartner ? QStringLiteral(", partner") : QString(),
                              nPartner ? QStringLiteral(", :p") : QString()),
                     {{QStringLiteral("d"), nDoklad}, {QStringLiteral("r"), ++nRiadok},
                      {QStringLiteral("o"), QString::fromLatin1(r.sOperacia)},
                      {QStringLiteral("s"), QString::fromLatin1(r.sSuma)}, {QStringLiteral("p"), nPartner}});
  }

  TListyKlient t;
  int nNitra = 0, nTrnava = 0, nPrazdny = 0, nDokladov = 0;
};

// "partner|date|amount|reason" of each line.
QStringList Riadky(TSYS_DataSet& r) {
  // Walks the whole data set and leaves it at its end, so a caller that wants to read a row
  // afterwards must move to one first. A line reads like "00001|02.03|1000.00|Výdavok 1".
  QStringList a;
  for (r.First(); !r.Eof(); r.Next())
    a << QStringList{r.FieldByName("Partner").AsString(), r.FieldByName("Datum").AsDate().toString(QStringLiteral("dd.MM")),
                     CurrToStrDot(r.FieldByName("Suma").AsCurrency(), 2), r.FieldByName("Dovod").AsString()}
             .join(u'|');
  return a;
}

// The office is typed into its lookup and left, as a user chooses it.
void VyberUrad(TREP_HlasenieForm& f, const char* sRefer) {
  TKlavesnica::Napis(f.findChild<QWidget*>(QStringLiteral("DBDANOVY_URAD_REFER")), QString::fromLatin1(sRefer),
                     TKlavesnica::TOdchod::Tab);
}

} // namespace

// With a minimum of 1 000.00 a partner paid exactly that qualifies and one paid a
// cent less does not; payouts of earlier years count towards the total but give no
// lines; a payout whose lines all are "V" gives 0; the bank payments count and are
// listed only with the box ticked; partners of another office or of none never.
TEST(REP_HlasenieForm, PartnersOfTheOfficeReachingTheMinimum) {
  THlasenieKlient k;
  const int nA = k.Partner("00001", "Alfa s.r.o.", k.nNitra);
  const int nB = k.Partner("00002", "Beta s.r.o.", k.nNitra);
  const int nC = k.Partner("00003", "Cyan s.r.o.", k.nNitra);
  const int nD = k.Partner("00004", "Delta s.r.o.", k.nTrnava);
  const int nE = k.Partner("00005", "Epsilon s.r.o.", 0);
  const int nF = k.Partner("00006", "Fi s.r.o.", k.nNitra);
  // Both the "-" and the "U" line count: 600 + 400 gives exactly the minimum of 1000.
  k.Vydaj(nA, 2026, QDate(2026, 3, 2), "1000", {{"-", "600"}, {"U", "400"}});
  // Beta stays at 999.99, because its later payout of 20 has only a "V" line and adds 0; counted
  // in full, it would bring Beta to 1019.99 and into the list.
  k.Vydaj(nB, 2026, QDate(2026, 3, 3), "999.99", {{"-", "999.99"}});
  k.Vypis(nC, QDate(2026, 4, 1), "-", "3000");
  // A "+" line on a statement is not a payout, so it appears in none of the expected lists.
  k.Vypis(nC, QDate(2026, 4, 2), "+", "500");
  k.Vydaj(nD, 2026, QDate(2026, 3, 4), "5000", {{"-", "5000"}});
  k.Vydaj(nE, 2026, QDate(2026, 3, 5), "5000", {{"-", "5000"}});
  // Fi reaches 1000 only with the 600 of 2025 added to the 400 of 2026. Its payout of 50 is all
  // "V", so it is listed with 0.00 and does not raise the total; at a minimum of 1000.01 Fi drops
  // out.
  k.Vydaj(nF, 2025, QDate(2025, 11, 5), "600", {{"-", "600"}});
  k.Vydaj(nF, 2026, QDate(2026, 2, 1), "400", {{"-", "400"}});
  k.Vydaj(nF, 2026, QDate(2026, 2, 9), "50", {{"V", "50"}});
  k.Vydaj(nB, 2026, QDate(2026, 3, 6), "20", {{"V", "20"}});

  struct TCase {
    const char* sNazov;
    const char* sMinimum;
    bool bBanka;
    QStringList aRiadky;
  } aCases[] = {
      {"cash only", "1000", false,
       {"00001|02.03|1000.00|Výdavok 1", "00006|01.02|400.00|Výdavok 8", "00006|09.02|0.00|Výdavok 9"}},
      {"with the bank", "1000", true,
       {"00001|02.03|1000.00|Výdavok 1", "00003|01.04|3000.00|", "00006|01.02|400.00|Výdavok 8",
        "00006|09.02|0.00|Výdavok 9"}},
      {"a cent more", "1000.01", true, {"00003|01.04|3000.00|"}},
  };
  // Each case opens a new form, so the defaults of 5000.00 and an unticked box are checked afresh
  // before they are changed.
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TREP_HlasenieForm f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(11, 11));
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    EXPECT_EQ(CurrToStrDot(f.tblParam.FieldByName("SUMA").AsCurrency(), 2), QStringLiteral("5000.00"));
    EXPECT_FALSE(f.tblParam.FieldByName("CEZ_BANKU").AsBoolean());
    // The minimum and the box are set before the office is typed, so the lines compared below
    // already reflect both.
    f.tblParam.FieldByName("SUMA").SetAsCurrency(*Currency::Parse(QLatin1String(c.sMinimum)));
    f.tblParam.FieldByName("CEZ_BANKU").SetAsBoolean(c.bBanka);
    // Typed in small letters on purpose of the check below: the office stored as DU1 must still be
    // found.
    VyberUrad(f, "du1");
    EXPECT_EQ(k.t.s.Messages(), QString());
    EXPECT_EQ(Riadky(f.tblRiadky), c.aRiadky);
    EXPECT_EQ(f.tblParam.FieldByName("DANOVY_URAD").AsInteger(), k.nNitra);
    EXPECT_EQ(f.tblParam.FieldByName("SIDLO").AsString(), QStringLiteral("Nitra"));
    EXPECT_EQ(f.tblParam.FieldByName("DU_ADRESA").AsString(), QStringLiteral("Damborského 1"));
    EXPECT_TRUE(f.btnRiadky->isEnabled());
    // Riadky has left the data set at its end, so it goes back to the first line before single
    // fields are read.
    f.tblRiadky.First();
    EXPECT_EQ(f.tblRiadky.FieldByName("Rodne").AsString(), QStringLiteral("10") + c.aRiadky.first().left(5));
    // Cuts off the text up to the first comma and compares the address after it; the postcode
    // stored as 94901 is shown as 949 01.
    EXPECT_EQ(f.tblRiadky.FieldByName("Nazov").AsString().section(u',', 1),
              QStringLiteral(" 949 01 Nitra, Hlavná 1"));
  }

  // An office without partners: no lines, nothing to edit.
  TREP_HlasenieForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(11, 11));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  VyberUrad(f, "DU3");
  EXPECT_TRUE(f.tblRiadky.IsEmpty());
  EXPECT_FALSE(f.btnRiadky->isEnabled());
  EXPECT_EQ(f.tblParam.FieldByName("DU_MESTO").AsString(), QStringLiteral("Senica"));
}

// A bank line has no reason: the editor keeps it in edit until one is typed; an
// emptied date or amount is refused with its own warning. The notice prints the
// corrected lines.
TEST(REP_HlasenieForm, RowEditorWantsDateAmountAndReason) {
  THlasenieKlient k;
  const int nC = k.Partner("00003", "Cyan s.r.o.", k.nNitra);
  // 6000 is above the default minimum of 5000, so this test only has to tick the bank box for the
  // line to appear.
  k.Vypis(nC, QDate(2026, 4, 1), "-", "6000");
  TREP_HlasenieForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(11, 11));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  f.tblParam.FieldByName("CEZ_BANKU").SetAsBoolean(true);
  VyberUrad(f, "DU1");
  ASSERT_EQ(f.tblRiadky.RecordCount(), 1);

  using TNav = TSYS_RiadkyForm::TNavAction;
  {
    // The editor gets the form's data set itself, so what is posted here is what the form lists
    // and prints later.
    TREP_HlasenieCisForm e(f.tblRiadky, &f);
    ASSERT_TRUE(TKlavesnica::Zobraz(e));
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Úprava riadkov hlásenia pre DÚ"));
    // The cases build on one another, as the same line stays in edit until the last one. An
    // emptied amount or date is reported although the reason is missing too, so those are checked
    // before the reason. Each is filled in again before the next field is emptied.
    struct TCase {
      const char* sPole;
      QString sText;
      QString sSprava;
    } aCases[] = {
        {"Suma", QStringLiteral("5800"), QStringLiteral("Uveď dôvod platby!")},
        {"Suma", QString(), QStringLiteral("Uveď sumu!")},
        {"Suma", QStringLiteral("5800"), QStringLiteral("Uveď dôvod platby!")},
        {"Datum", QString(), QStringLiteral("Uveď dátum!")},
        {"Datum", QStringLiteral("02.04.2026"), QStringLiteral("Uveď dôvod platby!")},
        {"Dovod", QStringLiteral("Nájomné"), QString()},
    };
    for (const TCase& c : aCases) {
      SCOPED_TRACE(c.sPole);
      // Cleared for each case, so that a warning from the previous one is not taken for this
      // one's.
      k.t.s.prompter.aMessages.clear();
      TKlavesnica::Napis(e.Editor(QLatin1String(c.sPole)), c.sText, TKlavesnica::TOdchod::Tab);
      // Post succeeds only in the case that expects no message.
      EXPECT_EQ(e.Navigate(TNav::Post), c.sSprava.isEmpty());
      EXPECT_EQ(k.t.s.Messages(), c.sSprava);
    }
    e.close();
  }
  // The bank line began as 01.04 with 6000.00 and no reason; all three corrections have reached
  // the form's own lines.
  EXPECT_EQ(Riadky(f.tblRiadky), QStringList{"00003|02.04|5800.00|Nájomné"});

  // Installs the report host and copies the templates before the form prints.
  k.t.Tlac();
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-hlasenie-du.pdf"));
  // A PDF left by an earlier run is removed, so the text read below can only come from this print.
  QFile::remove(sPdf);
  k.t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  EXPECT_EQ(k.t.s.Messages(), QString());
  const QString sText = PdfText(sPdf);
  EXPECT_TRUE(sText.contains(QStringLiteral("Daňový úrad Nitra"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Nájomné"))) << sText.toStdString();
  // The total follows the corrected 5800, not the 6000 still stored in the bank statement.
  EXPECT_TRUE(sText.contains(QStringLiteral("Spolu: 5 800,00"))) << sText.toStdString();
}
