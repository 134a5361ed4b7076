#pragma once
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/MajetokKlient.h"

#include "system/data/records/SYS_RecordRoutines.h"

#include <QDate>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// A double-entry client in May 2025 whose May accounting depreciation is computed:
// department 01 of 16.7 % and 6 years without classification, the acquisition kind
// "02" posting the input price, the automatic depreciation kind "10" posting the
// month's depreciation, both with rules for the department.
struct TKarty : TMajetokKlient {
  static QString S(const char* s) { return QString::fromUtf8(s); }
  static Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

  TKarty() : TMajetokKlient("5", "A", "N") {
    nOdbor = s.NovyZaznam(503, 503, {{S("refer"), S("01")}, {S("nazov"), S("Výroba")}, {S("sadzba"), S("16.7")},
                                     {S("doba"), 6}, {S("prepojenie"), S("X")}});
    const int n022 = s.Ucet(S("022100"), 2020), n321 = s.Ucet(S("321100"), 2020);
    const int n551 = s.Ucet(S("551100"), 2020), n082 = s.Ucet(S("082100"), 2020);
    nObstaranie = Pohyb("02", "01", "01");
    nOdpis = Pohyb("10", "10", "05");
    Pravidlo(nObstaranie, n022, n321);
    Pravidlo(nOdpis, n551, n082);
    nSkupina2 = Text(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 500 AND trim(refer) = '2'")).toInt();
    nSkupina1 = Text(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 500 AND trim(refer) = '1'")).toInt();
    s.owner.Exec(S("INSERT INTO ksz.utvary_polozka (cislo_subjektu, riadok, okruh) VALUES (:u, 1, :o)"),
                 {{S("u"), nU1}, {S("o"), nO1}});
  }
  int Pohyb(const char* sRefer, const char* sTyp, const char* sPolozka) {
    return s.NovyZaznam(504, 504, {{S("refer"), S(sRefer)}, {S("nazov"), S("Pohyb ") + S(sRefer)}, {S("typ"), S(sTyp)},
                                   {S("uctovny"), S("A")}, {S("polozka1"), S(sPolozka)}});
  }
  void Pravidlo(int nPohyb, int nMd, int nDal) {
    ASSERT_GT(s.NovyZaznam(505, 505, {{S("maj_pohyb"), nPohyb}, {S("maj_odbor"), nOdbor}, {S("pol1_md"), nMd},
                                      {S("pol1_dal"), nDal}}),
              0)
        << s.Messages().toStdString();
  }
  // The new card "Sústruh" of 10 000.00 included on 1 May 2025, its fields changed by
  // fUprav before it is saved headless; the record keeps it.
  bool Uloz(const std::function<void(TMAJ_KartyZaznam&)>& fUprav = {}) {
    pKarta = std::make_unique<TMAJ_KartyZaznam>();
    pKarta->Vytvor();
    TMAJ_KartyZaznam& k = *pKarta;
    if (!k.FReset(TMAJ_KartyZaznam::nZlozka))
      return false;
    k.Pole("nazov").SetAsString(S("Sústruh"));
    k.Pole("refer").SetAsString(S("DM0001"));
    const auto Odkaz = [&k](const char* sPole, int n) { SetOdkaz(k.Hlavicka, S(sPole), n); };
    Odkaz("odbor", nOdbor);
    Odkaz("utvar", nU1);
    Odkaz("okruh", nO1);
    Odkaz("poh_zar", nObstaranie);
    k.ZmenaPohybuZaradenia();
    Odkaz("d_skupina", nSkupina2);
    k.ZmenaSkupiny();
    k.Pole("d_sposob").SetAsString(S("R"));
    k.Pole("d_vst_cena").SetAsCurrency(C("10000"));
    k.ZmenaDanovejVstupnejCeny();
    k.Pole("u_sposob").SetAsString(S("S"));
    k.ZmenaUctovnehoSposobu();
    k.Pole("cislo_stroja").SetAsString(S("S-17"));
    if (fUprav)
      fUprav(k);
    return k.FUpdate(true);
  }
  // "u_mesacny|u_opravky|u_od11|u_zost_cena|machine's code and asset flag" of card n.
  QString Karta(int n) {
    return Text(S("SELECT concat_ws('|', k.u_mesacny::numeric(19,2), k.u_opravky::numeric(19,2), k.u_od11::numeric(19,2), "
                  "k.u_zost_cena::numeric(19,2), (SELECT s.refer || ':' || st.majetok FROM ksz.stroje st "
                  "JOIN ksz.subjekty s USING (cislo_subjektu) WHERE st.cislo_subjektu = k.stroj)) "
                  "FROM ksz.maj_karty k WHERE k.cislo_subjektu = :k"),
                n);
  }
  // "kind:amount" of the accounting records, in the order written.
  QString Zaznamy() {
    return Text(S("SELECT string_agg(p.refer || ':' || d.hodnota::numeric(19,2), ' ' ORDER BY d.cislo_subjektu) "
                  "FROM ksz.maj_uctovne_doklady d JOIN ksz.subjekty p ON p.cislo_subjektu = d.maj_pohyb"));
  }
  // Cards, machines and accounting records there are.
  QString Pocty() {
    return Text(S("SELECT concat_ws('|', (SELECT count(*) FROM ksz.maj_karty), (SELECT count(*) FROM ksz.stroje), "
                  "(SELECT count(*) FROM ksz.maj_uctovne_doklady), (SELECT count(*) FROM ksz.subjekty WHERE zlozka IN "
                  "(19, 506, 508)))"));
  }
  int nOdbor = 0, nObstaranie = 0, nOdpis = 0, nSkupina1 = 0, nSkupina2 = 0;
  std::unique_ptr<TMAJ_KartyZaznam> pKarta;
};

