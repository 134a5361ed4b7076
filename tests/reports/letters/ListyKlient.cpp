/*
 * Builds a client database for the letter tests by inserting rows directly with SQL. The
 * constructor prepares the year, the firm, its bank and its account; the tests then add partners,
 * invoices and payments. Each of these first gets a register row from Zaznam, whose returned
 * number is the key in its own table. An invoice needs a partner's number and a payment needs an
 * invoice's, so they are created in that order. Tlac is a separate step for printing, which copies
 * the templates and installs the global report host.
 */
#include "reports/letters/ListyKlient.h"

#include "support/SourceDir.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>

TListyKlient::TListyKlient() {
  SYS_Global->sUctMes = QStringLiteral("0");
  // A fixed working date keeps whatever is reckoned from it the same on any day the tests run.
  SYS_Global->SetCurDate(QDate(2026, 6, 15));
  s.OtvorenyRokSModulom();
  // Read before the account below is inserted, since the account stores it; Faktura and Uhrada
  // write the same currency.
  nEUR = SYS_Global->GetHlavnaMenaID();
  // The firm has one row per year, so a row already there for 2026 is overwritten instead of
  // failing on the duplicate key.
  s.AsOwner(QStringLiteral(
      "INSERT INTO ksz.firma (rok, firma_nazov, ico, dic, ulica, cislo, psc, obec, telefon, email) "
      "VALUES (2026, 'Vzorová firma s.r.o.', '36123456', '2021234567', 'Štúrova', '12', '94901', 'Nitra', "
      "'037 123 456', 'uctaren@vzorova.sk') ON CONFLICT (rok) DO UPDATE SET firma_nazov = excluded.firma_nazov, "
      "ico = excluded.ico, dic = excluded.dic, ulica = excluded.ulica, cislo = excluded.cislo, psc = excluded.psc, "
      "obec = excluded.obec, telefon = excluded.telefon, email = excluded.email"));
  // Year 0 makes the bank a record without a year, while the account takes the default 2026. Both
  // numbers must be known before the insert that joins them.
  nBanka = Zaznam(10, QStringLiteral("1100"), QStringLiteral("Tatra banka, a.s."), 0);
  nUcet = Zaznam(14, QStringLiteral("BU1"), QStringLiteral("Bežný účet"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, mena, kod_banky, iban, preddef) "
                              "VALUES (:u, :m, :b, 'SK3111000000002612345678', 'A')"),
               {{QStringLiteral("u"), nUcet}, {QStringLiteral("m"), nEUR}, {QStringLiteral("b"), nBanka}});
}

TListyKlient::~TListyKlient() {
  // host is filled only by Tlac. A destructor's body runs before the members are destroyed, so the
  // global pointer is cleared while the form still exists.
  if (host)
    SYS_ReportForm = nullptr;
}

// RETURNING hands back the number of the new row in the same statement. NULLIF stores year 0 as
// NULL, and an empty name is replaced by the code.
int TListyKlient::Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov, int nRok) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, NULLIF(:rok, 0), :refer, :nazov, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka},
              {QStringLiteral("rok"), nRok},
              {QStringLiteral("refer"), sRefer},
              {QStringLiteral("nazov"), sNazov.isEmpty() ? sRefer : sNazov}})
      .toInt();
}

int TListyKlient::Partner(const char* sRefer, const char* sNazov, const TAdresa& a, const char* sUrok) {
  const int n = Zaznam(11, QString::fromUtf8(sRefer), QString::fromUtf8(sNazov), 0);
  // A null sUrok is bound as NULL, which coalesce turns into 0.05; a rate of "0" is not NULL and
  // is stored as 0.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, nazov2, adresa, psc, obec, penurok) "
                              "VALUES (:p, :n2, :a, :psc, :o, coalesce(CAST(:u AS numeric), 0.05))"),
               {{QStringLiteral("p"), n},
                {QStringLiteral("n2"), QString::fromUtf8(a.sNazov2)},
                {QStringLiteral("a"), QString::fromUtf8(a.sAdresa)},
                {QStringLiteral("psc"), QString::fromUtf8(a.sPsc)},
                {QStringLiteral("o"), QString::fromUtf8(a.sObec)},
                {QStringLiteral("u"), sUrok ? QVariant(QString::fromLatin1(sUrok)) : QVariant()}});
  return n;
}

int TListyKlient::Faktura(int nPartner, const TFaktura& f, bool bVydana) {
  // The prefix keeps the two kinds apart: symbol 2026000001 becomes OF2026000001 when issued and
  // DF2026000001 when received.
  const int n = Zaznam(bVydana ? 30 : 31, QString::fromLatin1(bVydana ? "OF" : "DF") + QString::fromLatin1(f.sVarsym),
                       QStringLiteral("Faktúra ") + QString::fromLatin1(f.sVarsym));
  // A table name cannot be a bound value, so arg puts it in. Without sNeuhrEUR, "10" in sNeuhr
  // gives 10 in both unpaid columns.
  s.owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, partner, parznak, typ, opravny, d_vyhotovenia, "
                              "d_splatnosti, mena, kurz, pocet_meny, neuhr_suma, neuhr_suma_cm) "
                              "VALUES (:d, :p, :vs, :typ, :opr, :vyh, :spl, :m, 1, 1, "
                              "CAST(coalesce(:eur, :cm) AS numeric), CAST(:cm AS numeric))")
                   .arg(bVydana ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka")),
               {{QStringLiteral("d"), n},
                {QStringLiteral("p"), nPartner},
                {QStringLiteral("vs"), QString::fromLatin1(f.sVarsym)},
                {QStringLiteral("typ"), QString::fromLatin1(f.sTyp)},
                {QStringLiteral("opr"), QString::fromLatin1(f.sOpravny)},
                {QStringLiteral("vyh"), f.dVyhotovenie},
                {QStringLiteral("spl"), f.dSplatnost},
                {QStringLiteral("m"), nEUR},
                {QStringLiteral("eur"), f.sNeuhrEUR ? QVariant(QString::fromLatin1(f.sNeuhrEUR)) : QVariant()},
                {QStringLiteral("cm"), QString::fromLatin1(f.sNeuhr)}});
  // A default QDate is invalid and means no reminder here. The date goes to the table that
  // Upomienka reads.
  if (f.dUpomienka.isValid())
    s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET d_upomienky = :u WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("u"), f.dUpomienka}, {QStringLiteral("d"), n}});
  return n;
}

void TListyKlient::Uhrada(int nDoklad, const QDate& dDatum, const char* sSuma) {
  const int n = Zaznam(32, QStringLiteral("U%1").arg(nDoklad));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, suma, suma_cm, mena, "
                              "parovy, typ, datum_uhrady) VALUES (:u, :u, 1, CAST(:s AS numeric), CAST(:s AS numeric), "
                              ":m, :d, 'I', :dat)"),
               {{QStringLiteral("u"), n},
                {QStringLiteral("s"), QString::fromLatin1(sSuma)},
                {QStringLiteral("m"), nEUR},
                {QStringLiteral("d"), nDoklad},
                {QStringLiteral("dat"), dDatum}});
}

QString TListyKlient::Upomienka(int nDoklad) {
  return s.owner
      .Value(QStringLiteral("SELECT coalesce(to_char(d_upomienky, 'DD.MM.YYYY'), '') FROM ksz.pohladavky_hlavicka "
                            "WHERE cislo_subjektu = :d"),
             {{QStringLiteral("d"), nDoklad}})
      .toString();
}

void TListyKlient::Tlac() {
  // QFile::copy does not create folders, so the target must exist first; it does not overwrite an
  // existing file either.
  QDir().mkpath(home.File(QStringLiteral("reports")));
  for (const QString& s : QDir(SourceDir() + QStringLiteral("/reports")).entryList({QStringLiteral("frx_*.xml")}))
    QFile::copy(SourceDir() + QStringLiteral("/reports/") + s, home.File(QStringLiteral("reports/") + s));
  // host owns the form and the global only refers to it, so the form lives as long as this client.
  host = std::make_unique<TSYS_ReportForm>();
  SYS_ReportForm = host.get();
}
