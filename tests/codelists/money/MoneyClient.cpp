/*
 * Prepares the currencies that money tests work with and gives them short ways to enter a rate,
 * read back rates and messages, and write a file. Currencies and rates are saved through their
 * forms, while the reading goes by SQL straight to the tables. EcbXml builds a rate document as
 * bytes, which Subor can store in the program folder.
 */
#include "codelists/money/MoneyClient.h"

#include "system/core/numbers_dates/Currency.h"

#include <QFile>
#include <gtest/gtest.h>

TMoneyClient::TMoneyClient() {
  // Uses EXPECT because gtest's ASSERT macros work only in functions that return void; a refused
  // currency is reported and setup goes on.
  const auto mena = [&](const char* sKod, const char* sNazov) {
    const int n = t.NovyZaznam(14, 15, {{QStringLiteral("refer"), QString::fromUtf8(sKod)},
                                        {QStringLiteral("nazov"), QString::fromUtf8(sNazov)},
                                        {QStringLiteral("mnozstvo"), 1}});
    EXPECT_GT(n, 0) << t.Messages().toStdString();
    return n;
  };
  nUSD = mena("USD", "Americký dolár");
  nCZK = mena("czk", "Česká koruna");
  nHUF = mena("HUF", "Maďarský forint");
  // Tests then find only the messages of their own steps.
  t.prompter.aMessages.clear();
}

QStringList TMoneyClient::Spravy() const {
  QStringList a;
  for (const auto& m : t.prompter.aMessages)
    a << QString::fromLatin1(m.kind == TMsgKind::Info ? "I:" : m.kind == TMsgKind::Warning ? "W:" : "F:") + m.sText;
  return a;
}

// Owner is not const, hence the cast; the query only reads. Codes are put in capitals, so the
// currency saved as "czk" shows as CZK. An empty list gives an empty string.
QString TMoneyClient::Kurzy() const {
  return const_cast<TMoneyClient*>(this)
      ->Owner(QStringLiteral("SELECT string_agg(upper(s.refer) || ' ' || to_char(k.datum_kurzu, 'YYYY-MM-DD') || ' ' || "
                             "k.kurz, ', ' ORDER BY k.datum_kurzu, upper(s.refer)) "
                             "FROM ksz.kurzovy_listok k JOIN ksz.subjekty s ON s.cislo_subjektu = k.mena"))
      .toString();
}

int TMoneyClient::PocetKurzov() const {
  return const_cast<TMoneyClient*>(this)->Owner(QStringLiteral("SELECT count(*) FROM ksz.kurzovy_listok")).toInt();
}

int TMoneyClient::Kurz(int nMena, const QDate& dDen, const char* sKurz) {
  return t.NovyZaznam(15, 16, {{QStringLiteral("mena"), nMena}, {QStringLiteral("datum_kurzu"), dDen},
                               {QStringLiteral("kurz"), CurrVar(Currency(QString::fromLatin1(sKurz)))}});
}

QString TMoneyClient::Subor(const QString& sNazov, const QByteArray& aObsah) const {
  // The file is closed when f goes out of scope, so its content is on disk before the caller gets
  // the path.
  QFile f(home.File(sNazov));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aObsah);
  return f.fileName();
}

QByteArray EcbXml(const QList<QStringList>& aDni) {
  QByteArray a = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                 "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                 "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
                 "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n\t</gesmes:Sender>\n"
                 "\t<Cube>\n";
  for (const QStringList& den : aDni) {
    a += "\t\t<Cube time='" + den.first().toLatin1() + "'>\n";
    // The first entry is the day, so rates start at the second: "USD=1.1" becomes currency='USD'
    // rate='1.1'. An entry without '=' gets an empty rate, since value() returns an empty string
    // past the end.
    for (const QString& s : den.mid(1)) {
      const QStringList k = s.split(QLatin1Char('='));
      a += "\t\t\t<Cube currency='" + k.value(0).toLatin1() + "' rate='" + k.value(1).toLatin1() + "'/>\n";
    }
    a += "\t\t</Cube>\n";
  }
  return a + "\t</Cube>\n</gesmes:Envelope>\n";
}
