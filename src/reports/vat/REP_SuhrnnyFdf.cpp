/*
 * Turns a filled TREP_SuhrnnyVykaz into the content of two FDF files: names and values go into a
 * TSYS_FdfSubor, whose Obsah returns the bytes for the given form path. Both methods are static
 * and keep no state, so they can be called in either order on the same list. They share the page
 * size, because the page count written for the first form must agree with the pages the second one
 * lists.
 */
#include "reports/vat/REP_SuhrnnyFdf.h"

#include "reports/vat/REP_SuhrnnyUdaje.h"
#include "reports/vat/REP_SuhrnnyXml.h"
#include "system/core/files/SYS_FdfSubor.h"

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

// Druhy numbers the row fields of a page from 1 to this value, so it has to match the rows of the
// form.
constexpr int nNaStranu = 27;

// Keeps the last two digits and pads with a zero: 2015 gives "15", 5 gives "05".
QString Dve(int n) { return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')); }

} // namespace

QByteArray TREP_SuhrnnyFdf::Prvy(const TREP_SuhrnnyVykaz& v, const QString& sFormular) {
  TSYS_FdfSubor f;
  // At most one of the three kind boxes gets an "x". Of the month and the quarter one is filled
  // and the other left empty, decided by nMesiac alone.
  f.Pole(S("dic"), v.sDic, false)
      .Pole(S("rdp"), v.nDruh == 0 ? S("x") : QString())
      .Pole(S("odp"), v.nDruh == 1 ? S("x") : QString())
      .Pole(S("ddp"), v.nDruh == 2 ? S("x") : QString())
      .Pole(S("mesiac"), v.nMesiac > 0 ? QString::number(v.nMesiac) : QString())
      .Pole(S("stvrtrok"), v.nMesiac > 0 ? QString() : QString::number(v.nStvrtrok))
      .Pole(S("rok"), Dve(v.nRok))
      .Pole(S("obch_meno_1"), v.sNazov.toUpper())
      .Pole(S("obch_meno_2"), v.sNazov2.toUpper())
      .Pole(S("obch_meno_3"), QString())
      .Pole(S("obch_meno_4"), QString())
      .Pole(S("ulica"), v.sUlica.toUpper())
      .Pole(S("cislo"), v.sCislo.toUpper())
      .Pole(S("psc"), v.sPsc.toUpper())
      .Pole(S("obec"), v.sObec.toUpper())
      .Pole(S("tel_predvolba"), TREP_SuhrnnyXml::Predcislie(v.sTelefon))
      .Pole(S("tel_cislo"), TREP_SuhrnnyXml::Cislo(v.sTelefon))
      .Pole(S("fax_predvolba"), QString())
      .Pole(S("fax_cislo"), QString())
      .Pole(S("celkova_hodnota"), TREP_SuhrnnyXml::Suma(v.nCelkom))
      .Pole(S("pocet_stran"), QString::number(v.Strany(nNaStranu)))
      .Pole(S("konatel"), v.sOsoba.toUpper())
      .Pole(S("konatel_predvolba"), QString())
      .Pole(S("konatel_cislo"), QString())
      .Pole(S("datum_den"), Dve(v.dZostavena.day()))
      .Pole(S("datum_mesiac"), Dve(v.dZostavena.month()))
      .Pole(S("datum_rok"), Dve(v.dZostavena.year()))
      .Tlac(S("\t"));
  return f.Obsah(sFormular, S("<406c4151b0ab836012573bb321d3335f><3d5f0d41fcea49c8c2ffa78fda563d48>"),
                 TSYS_FdfSubor::RamecDPH());
}

// The numbers are written as they are; the texts typed in the dialog of the rows
// (the VAT number and the kind) pass StrToFDF, which leaves letters and digits
// alone, so that a parenthesis typed there cannot end the value.
QByteArray TREP_SuhrnnyFdf::Druhy(const TREP_SuhrnnyVykaz& v, const QString& sFormular) {
  const QString sPole = S("      "), sDieta = S("      \t");
  const int nStran = v.Strany(nNaStranu);
  TSYS_FdfSubor f(sPole);
  f.Pole(S("DIC"), v.sDic, false)
      .Pole(S("PocetStran"), QString::number(nStran), false)
      .Pole(S("akt"), S("1"), false)
      .Pole(S("pocet"), QString::number(nStran), false);
  for (int nStrana = 1; nStrana <= nStran; ++nStrana) {
    const QString sStrana = QString::number(nStrana);
    // Opens a parent field named by the page number. FDF joins parent and child names with a dot,
    // so the amount in row 3 of page 2 is the field "2.3HDT".
    f.Riadok(sPole + S("<< /T (") + sStrana + S(")/Kids ["));
    f.Pole(sDieta, S("Strana"), sStrana, false);
    for (int k = 1; k <= nNaStranu; ++k) {
      // Row 1 of page 2 gives 1 * 27 + 1 - 1 = 27, the 28th group. With 30 groups the loop leaves
      // page 2 after row 3 and writes no fields for the other rows.
      const qsizetype i = qsizetype(nStrana - 1) * nNaStranu + k - 1;
      if (i >= v.aSkupiny.size())
        break;
      const TREP_SuhrnnaSkupina& g = v.aSkupiny[i];
      const QString sK = QString::number(k);
      f.Pole(sDieta, sK + S("HDT"), TREP_SuhrnnyXml::Suma(g.nZaklad), false)
          .Pole(sDieta, sK + S("IC"), TREP_SuhrnnyXml::IdCislo(g.sICDPH), true)
          .Pole(sDieta, sK + S("KS"), TREP_SuhrnnyXml::KodStatu(g.sICDPH), true)
          .Pole(sDieta, sK + S("KTO"), g.sKod, true);
    }
    f.Riadok(S("      ]")).Riadok(S("    >>"));
  }
  return f.Obsah(sFormular, S("<d877b2d533177aab45033e4ee40fe9c9><65ecf225c005b4f5c56a8bcecedb2536>"),
                 TSYS_FdfSubor::RamecDPH());
}
