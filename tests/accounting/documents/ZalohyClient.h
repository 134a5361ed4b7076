#pragma once
#include "accounting/documents/UctDokladClient.h"

#include <QDate>

// Invoices whose typ tells an advance invoice ("Z") from an ordinary one: a class
// of the test's own on the receivables' header table.
inline constexpr int nTriedaFaktur = 9300;

// The sample accounting client with advances and invoices of the test's own.
struct TZalohyClient : TUctDokladClient {
  TZalohyClient() {
    s.AsOwner(QStringLiteral(
        "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, tabulka_hlavicka, podla_obdobia) "
        "VALUES (9300, 'Faktúry testu', 'S', 'ksz.pohladavky_hlavicka', 'A');"
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
        "VALUES (9300, 'Faktúry testu', 9300, 'F####', 'A', 'N', 'A')"));
  }

  int Register(int nZlozka) {
    return s.owner
        .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil) VALUES "
                              "(:z, 2026, 'T' || nextval('ksz.subjekty_cislo_subjektu_seq'), 0, 0) RETURNING cislo_subjektu"),
               {{QStringLiteral("z"), nZlozka}})
        .toInt();
  }

  // An advance of currency sMena: sSuma in the main currency, sSumaCM in its own,
  // at rate sKurz for sPocet units, with the VAT of its tax document sDPH; the
  // source line nDoklad/nRiadok and what has been drawn as given.
  struct TZaloha {
    const char *sMena = "USD", *sSuma = "921", *sSumaCM = "1000", *sKurz = "1.0856", *sPocet = "1", *sDPH = "100";
    int nDoklad = 0, nRiadok = 0;
    const char *sCerp = "0", *sCerpCM = "0";
    int nDanDoklad = 0;
  };
  int Zaloha(const TZaloha& z) {
    const int n = Register(29);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                                "d_vystav, mena, datum_kurzu, kurz, pocet_meny, suma, suma_cm, suma_cerp, suma_cerp_cm, "
                                "suma_dph, suma_dph_cerp, dan_doklad) VALUES (:n, 'I', :p, 'Z1', :d, :r, '2026-03-01', "
                                ":m, '2026-03-01', :k, :pm, :s, :scm, :c, :ccm, :dph, 0, :dan)"),
                 {{QStringLiteral("n"), n},
                  {QStringLiteral("p"), nPartner},
                  {QStringLiteral("d"), z.nDoklad},
                  {QStringLiteral("r"), z.nRiadok},
                  {QStringLiteral("m"), SampleModule::Mena(s.owner, QString::fromLatin1(z.sMena))},
                  {QStringLiteral("k"), QString::fromLatin1(z.sKurz)},
                  {QStringLiteral("pm"), QString::fromLatin1(z.sPocet)},
                  {QStringLiteral("s"), QString::fromLatin1(z.sSuma)},
                  {QStringLiteral("scm"), QString::fromLatin1(z.sSumaCM)},
                  {QStringLiteral("c"), QString::fromLatin1(z.sCerp)},
                  {QStringLiteral("ccm"), QString::fromLatin1(z.sCerpCM)},
                  {QStringLiteral("dph"), QString::fromLatin1(z.sDPH)},
                  {QStringLiteral("dan"), z.nDanDoklad}});
    return n;
  }
  // What an advance has drawn: main currency, its own currency, VAT.
  QString Cerpanie(int nZaloha) {
    return Text(QStringLiteral("SELECT concat_ws('|', suma_cerp, suma_cerp_cm, suma_dph_cerp) FROM ksz.zalohy "
                               "WHERE cislo_subjektu = :d"),
                nZaloha);
  }
  // The advance records of a source document: "typ|suma|suma_cm|kurz|pocet_meny|mena", one per record.
  QString ZalohyDokladu(int nDoklad) {
    return Text(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', z.prv_riadok, z.typ, z.suma, z.suma_cm, z.kurz, "
                               "z.pocet_meny, m.refer), ' ; ' ORDER BY z.cislo_subjektu), '') FROM ksz.zalohy z "
                               "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = z.mena WHERE z.prv_doklad = :d"),
                nDoklad);
  }
  int Faktura(const char* sTyp) {
    const int n = Register(9300);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, typ) VALUES (:n, :t)"),
                 {{QStringLiteral("n"), n}, {QStringLiteral("t"), QString::fromLatin1(sTyp)}});
    return n;
  }
  int Mena(const char* s) { return SampleModule::Mena(this->s.owner, QString::fromLatin1(s)); }
  // The VAT record of a drawing line.
  void DPHRiadku(int nDoklad, int nRiadok, const char* sDPH) {
    const int n = Register(25);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, dph) VALUES (:n, :d, :r, :v)"),
                 {{QStringLiteral("n"), n},
                  {QStringLiteral("d"), nDoklad},
                  {QStringLiteral("r"), nRiadok},
                  {QStringLiteral("v"), QString::fromLatin1(sDPH)}});
  }
};

