#include "reports/ledger/LedgerKlient.h"
#include "reports/ledger/REP_HistoriaZmienForm.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The history of two partners (class 11) and of one deleted since, with a change of
// the second one recorded under the employees' class (902): around the second
// quarter of 2026, by a user with a full name and by logins without one.
struct THistoria {
  THistoria() : k(2026) {
    nA = k.Doklad(11, QStringLiteral("P001"), QStringLiteral("Alfa s.r.o."));
    nB = k.Doklad(11, QStringLiteral("P002"), QStringLiteral("Beta a.s."));
    k.s.AsOwner(QStringLiteral("INSERT INTO ksz.uzivatelia (cislo_subjektu, login_sql, plny_nazov) "
                               "VALUES (1, 'uctovnik', 'Jana Nová')"));
    Zmena(nA, 11, "2026-03-31 23:59:59", "U", "uctovnik");
    Zmena(nA, 11, "2026-04-01 00:00:00", "I", "uctovnik");
    Zmena(nA, 11, "2026-06-30 23:59:00", "U", "uctovnik");
    Zmena(nA, 11, "2026-07-01 00:00:00", "U", "uctovnik");
    Zmena(nB, 902, "2026-05-01 10:00:00", "F", "uctovnik");
    Zmena(nZmazany, 11, "2026-05-02 08:00:00", "D", "spravca");
    Zmena(nB, 11, "2026-05-03 09:00:00", "X", "nikto");
    d.FormCreate();
  }
  // A change written as the program writes it, then dated and signed as the case needs.
  void Zmena(int nZaznam, int nTrieda, const char* sKedy, const char* sOperacia, const char* sLogin) {
    const int nId = k.s.owner
                        .Value(QStringLiteral("INSERT INTO ksz.historia_zmien (trieda, zaznam, login_sql, datum_zmeny, "
                                              "atribut, povodna_hodnota, nova_hodnota, operacia) "
                                              "VALUES (:t, :z, '', localtimestamp, 'nazov', 'stará', 'nová', :o) RETURNING id"),
                               {{QStringLiteral("t"), nTrieda},
                                {QStringLiteral("z"), nZaznam},
                                {QStringLiteral("o"), QString::fromLatin1(sOperacia)}})
                        .toInt();
    k.s.owner.Exec(QStringLiteral("UPDATE ksz.historia_zmien SET datum_zmeny = CAST(:d AS timestamp), login_sql = :l "
                                  "WHERE id = :id"),
                   {{QStringLiteral("d"), QString::fromLatin1(sKedy)},
                    {QStringLiteral("l"), QString::fromLatin1(sLogin)},
                    {QStringLiteral("id"), nId}});
  }
  void Obdobie(const QDate& dOd, const QDate& dDo) {
    d.rbtObdobie->setChecked(true);
    d.tblParam.Edit();
    d.tblParam.FieldByName(QStringLiteral("DATUM_OD")).SetAsDateTime(dOd.isValid() ? dOd.startOfDay() : QDateTime());
    d.tblParam.FieldByName(QStringLiteral("DATUM_DO")).SetAsDateTime(dDo.isValid() ? dDo.startOfDay() : QDateTime());
    d.tblParam.Post();
  }
  TLedgerKlient k;
  TREP_HistoriaZmienForm d;
  int nA = 0, nB = 0, nZmazany = 99999999;
};

QStringList Zmeny(const THistoria& t) {
  QStringList a;
  auto q = t.d.Data();
  for (q->First(); !q->Eof(); q->Next())
    a << QStringList{q->FieldByName(QStringLiteral("id_zaznam")).AsInteger() == t.nA   ? QStringLiteral("A")
                     : q->FieldByName(QStringLiteral("id_zaznam")).AsInteger() == t.nB ? QStringLiteral("B")
                                                                                       : QStringLiteral("?"),
                     q->FieldByName(QStringLiteral("prv_refer")).AsString(),
                     q->FieldByName(QStringLiteral("datum_zmeny")).AsDateTime().toString(QStringLiteral("dd.MM HH:mm")),
                     q->FieldByName(QStringLiteral("operacia")).AsString(),
                     q->FieldByName(QStringLiteral("plny_nazov")).AsString()}
             .join(u'|');
  return a;
}

} // namespace

// The second quarter of the marked record: 23:59 on its last day is printed, 00:00
// of the next day is not; the title names the period and the records.
TEST(REP_HistoriaZmienForm, MarkedRecordsOfAPeriodToItsLastMinute) {
  THistoria t;
  t.d.nPocetSub = 1;
  t.d.aSubjekty = {t.nA};
  ASSERT_TRUE(t.d.FInit(11, 11));
  EXPECT_TRUE(t.d.rbtOznaceneZaznamy->isChecked());
  t.Obdobie(QDate(2026, 4, 1), QDate(2026, 6, 30));
  ASSERT_TRUE(t.d.FBeforeOK());
  EXPECT_EQ(Zmeny(t), QStringList({"A|P001|01.04 00:00|Nový záznam|Jana Nová", "A|P001|30.06 23:59|Zmena záznamu|Jana Nová"}));
  EXPECT_EQ(t.d.Title(), QStringLiteral("História zmien - zmeny v období od 01.04.2026 do 30.06.2026 - označené záznamy"));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  const QString sText = PdfText(t.k.Pdf(t.d, QStringLiteral("historia.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  for (const char* s : {"História zmien - zmeny v období od 01.04.2026 do 30.06.2026 - označené záznamy",
                        "30.06.2026 23:59:00", "uctovnik (Jana Nová)", "Počet zmien: 2"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s << "\n" << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("01.07.2026")));
}

// Which records: all of the class with the deleted ones, the marked ones whatever
// class their rows name (none marked: no row), or only the deleted ones.
TEST(REP_HistoriaZmienForm, AllMarkedOrDeletedRecords) {
  struct TPripad {
    QRadioButton* TREP_HistoriaZmienForm::*pZaznamy;
    bool bOznaceny;
    QStringList aZmeny;
    const char* sTitle;
  };
  const QList<TPripad> aPripady{
      {&TREP_HistoriaZmienForm::rbtVsetkyZaznamy, false,
       {"A|P001|31.03 23:59|Zmena záznamu|Jana Nová", "A|P001|01.04 00:00|Nový záznam|Jana Nová",
        "A|P001|30.06 23:59|Zmena záznamu|Jana Nová", "A|P001|01.07 00:00|Zmena záznamu|Jana Nová",
        "B|P002|03.05 09:00||", "?|(vymazaný)|02.05 08:00|Vymazenie záznamu|"},
       "História zmien - všetky zmeny - všetky záznamy (aj vymazené)"},
      {&TREP_HistoriaZmienForm::rbtOznaceneZaznamy, true,
       {"B|P002|01.05 10:00|Otvorenie záznamu|Jana Nová", "B|P002|03.05 09:00||"},
       "História zmien - všetky zmeny - označené záznamy"},
      {&TREP_HistoriaZmienForm::rbtOznaceneZaznamy, false, {}, "História zmien - všetky zmeny - označené záznamy"},
      {&TREP_HistoriaZmienForm::rbtVymazane, false, {"?|(vymazaný)|02.05 08:00|Vymazenie záznamu|"},
       "História zmien - všetky zmeny - vymazané záznamy"}};
  for (const TPripad& p : aPripady) {
    THistoria t;
    if (p.bOznaceny) {
      t.d.nPocetSub = 1;
      t.d.aSubjekty = {t.nB};
    }
    ASSERT_TRUE(t.d.FInit(11, 11));
    EXPECT_EQ(t.d.rbtOznaceneZaznamy->isChecked(), p.bOznaceny);
    (t.d.*p.pZaznamy)->setChecked(true);
    EXPECT_EQ(Zmeny(t), p.aZmeny) << p.sTitle;
    EXPECT_EQ(t.d.Title(), QString::fromUtf8(p.sTitle));
  }
}

// A period without its first or its last day is refused with the field's name
// and nothing is printed; without a period the days are not looked at.
TEST(REP_HistoriaZmienForm, PeriodNeedsBothDays) {
  struct TPripad {
    QDate dOd, dDo;
    const char* sSprava;
  };
  for (const TPripad& p : {TPripad{QDate(), QDate(2026, 6, 30), "Parameter \"Obdobie od\" musí byť vyplnený !"},
                           TPripad{QDate(2026, 4, 1), QDate(), "Parameter \"Obdobie do\" musí byť vyplnený !"}}) {
    THistoria t;
    ASSERT_TRUE(t.d.FInit(11, 11));
    t.Obdobie(p.dOd, p.dDo);
    EXPECT_FALSE(t.d.FBeforeOK());
    EXPECT_EQ(t.k.s.Messages(), QString::fromUtf8(p.sSprava));
    t.d.rbtVsetko->setChecked(true);
    EXPECT_TRUE(t.d.FBeforeOK());
  }
}
