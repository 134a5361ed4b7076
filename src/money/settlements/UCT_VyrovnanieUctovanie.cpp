/*
 * Turns the lines of settlement documents into journal rows with a debit and a credit side. The
 * registrations at the end tie a class number to a header description, an extended line
 * description and a posting function. The extension brings in data of the paired document under
 * uct_ names, which TRiadokVyrovnania and the posting functions read back, so a name must change
 * in both places. A posting function walks the lines, builds one TRiadokVyrovnania for each line
 * it books and collects the rows; an exception ends the whole posting with no rows returned.
 */
#include "money/settlements/UCT_VyrovnanieUctovanie.h"

#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "money/settlements/UCT_KompZaznam.h"
#include "money/settlements/UCT_MimoZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <utility>

namespace {


// What a posting reads beside a line, in the one read of the lines of table
// sTabulka: the paired invoice's class, own account and type, the exchange
// difference of the line's payment record and (with bKontacia) the first row of the
// line's template.
TSYS_ZaznamPopis NaUctovanie(TSYS_ZaznamPopis p, const QString& sTabulka, bool bKontacia) {
  // Both header tables are joined loosely, so coalesce takes the receivable's value, then the
  // payable's, then the default. For an unpaired line the subquery finds no row and gives null in
  // spite of that default.
  const auto Paroveho = [&](const char* sVyraz) {
    return QStringLiteral("(SELECT %1 FROM ksz.subjekty s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                          "LEFT JOIN ksz.pohladavky_hlavicka ph ON ph.cislo_subjektu = s.cislo_subjektu "
                          "LEFT JOIN ksz.zavazky_hlavicka zh ON zh.cislo_subjektu = s.cislo_subjektu "
                          "WHERE s.cislo_subjektu = %2.parovy)")
        .arg(QLatin1String(sVyraz), sTabulka);
  };
  // The exchange difference has its coalesce outside the subquery, so a line without a payment
  // record reads as 0. The subquery must match at most one payment record for a document and line.
  p.Vyraz(QStringLiteral("uct_trieda_paroveho"), Paroveho("z.trieda"))
      .Vyraz(QStringLiteral("uct_ucet_paroveho"), Paroveho("coalesce(ph.ucet_faktury, zh.ucet_faktury, 0)"))
      .Vyraz(QStringLiteral("uct_typ_paroveho"), Paroveho("coalesce(ph.typ, zh.typ, '')"))
      .Vyraz(QStringLiteral("uct_kurz_roz"),
             QStringLiteral("coalesce((SELECT r.kurz_roz FROM ksz.uhrady r WHERE r.prv_doklad = %1.cislo_subjektu "
                            "AND r.prv_riadok = %1.riadok), 0)")
                 .arg(sTabulka));
  // Three separate subqueries use the same order and limit, so account, unit and activity come
  // from the same template row: of rows 2 and 5, row 2. A missing template gives 0.
  if (bKontacia)
    for (const char* s : {"ucet", "utvar", "okruh"})
      p.Vyraz(QStringLiteral("uct_kontacia_") + QLatin1String(s),
              QStringLiteral("coalesce((SELECT k.%1 FROM ksz.kontacia_polozka k WHERE k.cislo_subjektu = %2.kontacia "
                             "ORDER BY k.riadok LIMIT 1), 0)")
                  .arg(QLatin1String(s), sTabulka));
  return p;
}

// The table name must be the one PopisRiadkov reads from, because the subqueries refer to the
// line's columns through it.
TSYS_ZaznamPopis MimoNaUctovanie() {
  return NaUctovanie(TUCT_MimoZaznam::PopisRiadkov(), QStringLiteral("ksz.mimoriadne_doklady_polozka"), true);
}

TSYS_ZaznamPopis KompNaUctovanie() {
  return NaUctovanie(TUCT_KompZaznam::PopisRiadkov(), QStringLiteral("ksz.kompenzacne_doklady_polozka"), false);
}

// One line of a settlement document as its posting sees it.
class TRiadokVyrovnania {
public:
  // Keeps a reference to p, not a copy of the row, so an object is valid only while p stands on
  // its line: KurzovyRozdiel must be called before p.Next().
  TRiadokVyrovnania(TSYS_DataSet& h, TSYS_DataSet& p, const QString& sStrana) : p(p), sStrana(sStrana) {
    riadok.nDoklad = h.FieldByName("cislo_subjektu").AsInteger();
    riadok.nRiadok = p.FieldByName("riadok").AsInteger();
    riadok.dDatum = QDateTime(h.FieldByName("datum").AsDate(), QTime(0, 0));
    // Checked before the uct_ fields are read, since they mean nothing without a paired document.
    // One such line stops the posting of the whole document.
    if (p.FieldByName("parovy").AsInteger() < 1)
      throw EKolmar(QStringLiteral("Doklad č. %1 r. %2 - párový doklad nie je vyplnený !")
                        .arg(h.FieldByName("refer").AsString().trimmed())
                        .arg(riadok.nRiadok));
    const int nTrieda = p.FieldByName("uct_trieda_paroveho").AsInteger();
    const bool bPohladavka = nTrieda == 31 || nTrieda == 34 || nTrieda == 36;
    // The kind is a side letter plus the paired document's type: class 34 with type 1 gives "O1",
    // class 32 with an empty type gives "D". Any class outside the three counts as a payable.
    const QString sDruh = QLatin1String(bPohladavka ? "O" : "D") + p.FieldByName("uct_typ_paroveho").AsString().trimmed();
    doklad.nUcet = GetSpolocnyUcetDruhu(SYS_Global->sRok, sDruh, sStrana, p.FieldByName("uct_ucet_paroveho").AsInteger());
    doklad.nPartner = p.FieldByName("partner").AsInteger();
    doklad.sParznak = p.FieldByName("parznak").AsString().trimmed();
  }

  // The exchange gain (bZisk) or loss of nSuma (its sign dropped) on the document account.
  TUctRiadok Kurzovy(bool bZisk, const Currency& nSuma) const {
    // The exchange accounts are looked up for the year of the document's date.
    const QString sRok = QString::number(riadok.dDatum.date().year());
    TUctStrana kurz;
    kurz.nUcet = GetSpolocnyUcet(sRok, bZisk ? QStringLiteral("UCET_KURZ_ZISKY") : QStringLiteral("UCET_KURZ_STRATY"));
    kurz.nUtvar = GetSpolocnyUcet(sRok, QStringLiteral("UTVAR_KURZ"));
    kurz.nOkruh = GetSpolocnyUcet(sRok, QStringLiteral("OKRUH_KURZ"));
    TUctRiadok u = riadok;
    // The direction already says gain or loss, so the sign must go. Kurzovy(true, -5) books 5 to
    // the debit of the document account and the credit of the gains account; a loss swaps the
    // sides.
    u.nSuma = nSuma.Abs();
    u.md = bZisk ? doklad : kurz;
    u.dal = bZisk ? kurz : doklad;
    return u;
  }
  // nSuma, with its sign, from debit md to credit dal.
  TUctRiadok Presun(const TUctStrana& md, const TUctStrana& dal, const Currency& nSuma) const {
    TUctRiadok u = riadok;
    // Unlike in Kurzovy the sign stays: a negative amount is booked as negative on the same sides,
    // not swapped.
    u.nSuma = nSuma;
    u.md = md;
    u.dal = dal;
    return u;
  }
  // The exchange difference of the line's payment record: a gain above 0 on the
  // collection side and below 0 on the payment side.
  void KurzovyRozdiel(QList<TUctRiadok>& aRiadky) const {
    const Currency nKurzRoz = p.FieldByName("uct_kurz_roz").AsCurrency();
    // On a collection +3 is a gain of 3, on a payment +3 is a loss of 3 and -3 a gain of 3. Zero
    // adds no row.
    if (nKurzRoz != Currency())
      aRiadky << Kurzovy((nKurzRoz > Currency()) == Inkaso(), nKurzRoz);
  }
  bool Inkaso() const { return sStrana == QLatin1String("I"); }

  TSYS_DataSet& p;
  QString sStrana;
  TUctRiadok riadok; // the document, line and date every journal line of the line carries
  TUctStrana doklad; // the document account with the line's partner and symbol
};

QString Suma(const Currency& n) { return FormatCurr(QStringLiteral("#,##0.00"), n); }

} // namespace

QList<TUctRiadok> UctujMimoriadnyDoklad(TSYS_DataSet& h, TSYS_DataSet& p) {
  // Anything but U, an empty type included, is posted as a collection.
  const QString sStrana = h.FieldByName("typ").AsString().trimmed() == QLatin1String("U") ? QStringLiteral("U")
                                                                                     : QStringLiteral("I");
  QList<TUctRiadok> aRiadky;
  for (p.First(); !p.Eof(); p.Next()) {
    const TRiadokVyrovnania r(h, p, sStrana);
    const Currency nSuma = p.FieldByName("suma_r").AsCurrency();
    const bool bKontacia = p.FieldByName("kontacia").AsInteger() > 0, bUcet = p.FieldByName("ucet").AsInteger() > 0;
    // With no contra account the whole amount is an exchange difference: -5 on a collection is a
    // gain of 5, on a payment a loss of 5. The line ends there, so the difference on its payment
    // record is not booked as well.
    if (!bKontacia && !bUcet) {
      // What a collection settles below the invoice's value is gained; on a payment lost.
      aRiadky << r.Kurzovy((nSuma < Currency()) == r.Inkaso(), nSuma);
      continue;
    }
    TUctStrana proti;
    // A direct account wins over the template, and the unit and activity follow the same choice. A
    // direct account with an empty unit is therefore not completed from the template.
    proti.nUcet = bUcet ? p.FieldByName("ucet").AsInteger() : p.FieldByName("uct_kontacia_ucet").AsInteger();
    proti.nUtvar = bUcet ? p.FieldByName("utvar").AsInteger() : p.FieldByName("uct_kontacia_utvar").AsInteger();
    proti.nOkruh = bUcet ? p.FieldByName("okruh").AsInteger() : p.FieldByName("uct_kontacia_okruh").AsInteger();
    proti.nPartner = r.doklad.nPartner;
    proti.sParznak = r.doklad.sParznak;
    // A collection of 100 debits the contra account and credits the document account; a payment
    // does the reverse. The exchange difference follows as a row of its own.
    aRiadky << (r.Inkaso() ? r.Presun(proti, r.doklad, nSuma) : r.Presun(r.doklad, proti, nSuma));
    r.KurzovyRozdiel(aRiadky);
  }
  return aRiadky;
}

QList<TUctRiadok> UctujKompenzacnyDoklad(TSYS_DataSet& h, TSYS_DataSet& p) {
  Currency nInkasa, nUhrady;
  // The first pass only adds up, so that unequal totals are refused before any row is made. The
  // comparison is exact: collections of 100 and 50 need payments of 150, and 149.99 throws.
  for (p.First(); !p.Eof(); p.Next()) {
    const QString sOp = p.FieldByName("operacia").AsString().trimmed();
    if (sOp == QLatin1String("I"))
      nInkasa = nInkasa + p.FieldByName("suma_r").AsCurrency();
    else if (sOp == QLatin1String("U"))
      nUhrady = nUhrady + p.FieldByName("suma_r").AsCurrency();
  }
  if (nInkasa != nUhrady)
    throw EKolmar(QStringLiteral("Suma inkás je %1, suma úhrad je %2 !\r\rSumy musia byť rovnaké, rozúčtovanie dokladu "
                                 "nie je povolené !")
                      .arg(Suma(nInkasa), Suma(nUhrady)));
  TUctStrana vnutorny;
  bool bVnutorny = false;
  QList<TUctRiadok> aRiadky;
  for (p.First(); !p.Eof(); p.Next()) {
    const QString sOp = p.FieldByName("operacia").AsString().trimmed();
    // Lines with another operation were left out of the totals too, so skipping them here keeps
    // the two sides equal.
    if (sOp != QLatin1String("I") && sOp != QLatin1String("U"))
      continue;
    const TRiadokVyrovnania r(h, p, sOp);
    // The exchange returns the old flag, so the internal account is looked up once, at the first
    // line that is booked, and not at all for a document without such lines.
    if (!std::exchange(bVnutorny, true))
      vnutorny.nUcet = GetSpolocnyUcet(SYS_Global->sRok, QStringLiteral("UCET_VNUZUC"));
    const Currency nSuma = p.FieldByName("suma_r").AsCurrency();
    // Collections debit the internal account and payments credit it. As the totals are equal,
    // these transfers leave it at zero: 150 in, 150 out.
    aRiadky << (r.Inkaso() ? r.Presun(vnutorny, r.doklad, nSuma) : r.Presun(r.doklad, vnutorny, nSuma));
    r.KurzovyRozdiel(aRiadky);
  }
  return aRiadky;
}

KOLMAR_REGISTER_POSTING_RULE(41, &TUCT_KompZaznam::PopisTriedy, &KompNaUctovanie, &UctujKompenzacnyDoklad);
// Classes 42 and 43 share one rule; the header's typ, not the class, picks the side.
KOLMAR_REGISTER_POSTING_RULE(42, &TUCT_MimoZaznam::PopisTriedy, &MimoNaUctovanie, &UctujMimoriadnyDoklad);
KOLMAR_REGISTER_POSTING_RULE(43, &TUCT_MimoZaznam::PopisTriedy, &MimoNaUctovanie, &UctujMimoriadnyDoklad);
