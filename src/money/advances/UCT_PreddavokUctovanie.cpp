/*
 * Turns the VAT of an advance's tax document into journal lines, account pairs for double entry
 * and two offsetting lines for single entry. The rules are registered by class at the end, and one
 * pair of functions serves both classes, telling the direction from the header's typ.
 * HlavickaPreddavkuNaUctovanie adds the uct_zdroj_ columns, which UctujPreddavokJU needs, so that
 * rule works only on a header read through it. Both rules return their lines and store nothing
 * themselves, but they move the cursor of the line dataset.
 */
#include "money/advances/UCT_PreddavokUctovanie.h"

#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "money/advances/UCT_PreddavokZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_JUDennik.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/data/records/SYS_ZaznamPopis.h"

namespace {

// The same class number is written out in the SQL of Zdroj; the two must agree, or the line would
// be found in one book and posted to the other.
constexpr int nTriedaBanky = 22;


// Any value other than I, a blank one included, counts as provided.
bool Prijata(TSYS_DataSet& h) { return h.FieldByName("typ").AsString().trimmed() == QLatin1String("I"); }

int Trieda(TSYS_DataSet& h) {
  return Prijata(h) ? TUCT_PreddavokZaznam::nTriedaPrijatej : TUCT_PreddavokZaznam::nTriedaPoskytnutej;
}

// The header column a tax document of an advance is posted by: the supply date when
// the year posts by it, else the issue date of a received one and the recording date
// of a provided one.
QString UctovnyDatumPrijatej(const QString& sPodlaDodania) {
  // The setting is read without regard to case or outer spaces: " a " gives the supply date, while
  // an empty value gives the issue date.
  return sPodlaDodania.trimmed().toUpper() == QLatin1String("A") ? QStringLiteral("D_DODANIA")
                                                                 : QStringLiteral("D_VYHOTOVENIA");
}

QString UctovnyDatumPoskytnutej(const QString& sPodlaDodania) {
  return sPodlaDodania.trimmed().toUpper() == QLatin1String("A") ? QStringLiteral("D_DODANIA")
                                                                 : QStringLiteral("D_EVIDENCIE");
}

// The date the document is posted on: the header's column the year posts the class by.
QDateTime UctovnyDatum(TSYS_DataSet& h) {
  // The rules name the column in capitals, as D_DODANIA, and the field is read in lower case. The
  // time is set to midnight.
  const QString sStlpec = TUCT_UctovnePravidlo::UctovnyDatum(Trieda(h));
  return QDateTime(h.FieldByName(sStlpec.toLower()).AsDate(), QTime(0, 0));
}

// What the posting reads of the advance's paying line: sVyraz over the advance z,
// the paying document s with its folder zl and its line, b on a statement, p in a
// cash document.
QString Zdroj(const char* sVyraz) {
  // The left joins keep the advance's row when it has no paying document, so coalesce can give 0
  // or an empty text. The conditions on the folder's class let only one of b and p match, so
  // coalesce(b.x, p.x) takes the line that exists. Without a folder neither condition holds and
  // both stay null.
  return QStringLiteral("(SELECT %1 FROM ksz.zalohy z LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = z.prv_doklad "
                        "LEFT JOIN ksz.zlozky zl ON zl.cislo_zlozky = s.zlozka "
                        "LEFT JOIN ksz.bankove_vypisy_polozka b ON zl.trieda = 22 AND b.cislo_subjektu = z.prv_doklad "
                        "AND b.riadok = z.prv_riadok "
                        "LEFT JOIN ksz.pokladnicne_doklady_polozka p ON zl.trieda <> 22 AND "
                        "p.cislo_subjektu = z.prv_doklad AND p.riadok = z.prv_riadok "
                        "WHERE z.cislo_subjektu = ksz.preddavky_hlavicka.zaloha)")
      .arg(QLatin1String(sVyraz));
}

// These two take no argument because the registration below is given only a function's address and
// has no place for the class.
TSYS_ZaznamPopis HlavickaPrijatej() { return HlavickaPreddavkuNaUctovanie(TUCT_PreddavokZaznam::nTriedaPrijatej); }
TSYS_ZaznamPopis HlavickaPoskytnutej() {
  return HlavickaPreddavkuNaUctovanie(TUCT_PreddavokZaznam::nTriedaPoskytnutej);
}

} // namespace

TSYS_ZaznamPopis HlavickaPreddavkuNaUctovanie(int nTrieda) {
  TSYS_ZaznamPopis p = TUCT_PreddavokZaznam::PopisTriedy(nTrieda);
  // A kind without a row in ju_druhpv, or with a null danzakl, falls back to A and so counts for
  // the tax base.
  p.Vyraz(QStringLiteral("uct_zdroj_trieda"), Zdroj("coalesce(zl.trieda, 0)"))
      .Vyraz(QStringLiteral("uct_zdroj_refer"), Zdroj("coalesce(s.refer, '')"))
      .Vyraz(QStringLiteral("uct_zdroj_riadok"), Zdroj("coalesce(z.prv_riadok, 0)"))
      .Vyraz(QStringLiteral("uct_zdroj_najdeny"), Zdroj("b.cislo_objektu IS NOT NULL OR p.cislo_objektu IS NOT NULL"))
      .Vyraz(QStringLiteral("uct_zdroj_text"), Zdroj("coalesce(b.text_r, p.text_r, '')"))
      .Vyraz(QStringLiteral("uct_zdroj_ucet"), Zdroj("coalesce(b.ucet, p.ucet, 0)"))
      .Vyraz(QStringLiteral("uct_zdroj_utvar"), Zdroj("coalesce(b.utvar, p.utvar, 0)"))
      .Vyraz(QStringLiteral("uct_zdroj_okruh"), Zdroj("coalesce(b.okruh, p.okruh, 0)"))
      .Vyraz(QStringLiteral("uct_zdroj_danovy_zaklad"),
             Zdroj("coalesce((SELECT k.danzakl FROM ksz.ju_druhpv k WHERE k.cislo_subjektu = coalesce(b.ucet, "
                   "p.ucet)), 'A') = 'A'"));
  return p;
}

QList<TUctRiadok> UctujPreddavok(TSYS_DataSet& h, TSYS_DataSet& p) {
  const Currency nDPH = h.FieldByName("dph").AsCurrency();
  // Leaves before any account is looked up, so a document without VAT does not depend on the
  // year's account settings.
  if (nDPH == Currency())
    return {};
  const bool bPrijata = Prijata(h);
  const QDateTime dDatum = UctovnyDatum(h);
  // The shared account follows the year of the posting date, the VAT account the document's own
  // date. A received document issued on 30 December 2023 but posted by a supply date of 2 January
  // 2024 takes the shared account of 2024 and the VAT account valid on 30 December.
  const QString sRok = QString::number(dDatum.date().year());
  // The VAT code's account is the one valid on the day the document is dated by its kind.
  const QDate dDatumKodu = h.FieldByName(bPrijata ? "d_vyhotovenia" : "d_evidencie").AsDate();
  TUctStrana zalohy;
  zalohy.nUcet = GetSpolocnyUcet(sRok, bPrijata ? QStringLiteral("UCET_PRIPRED_DPH") : QStringLiteral("UCET_POSPRED_DPH"));
  zalohy.nPartner = h.FieldByName("partner").AsInteger();
  zalohy.sParznak = h.FieldByName("parznak").AsString().trimmed();
  QList<TUctRiadok> aRiadky;
  for (p.First(); !p.Eof(); p.Next()) {
    TUctStrana dph;
    dph.nUcet = UcetKoduDPH(p.FieldByName("sadzba").AsInteger(), dDatumKodu);
    TUctRiadok r;
    r.nDoklad = h.FieldByName("cislo_subjektu").AsInteger();
    r.nRiadok = p.FieldByName("riadok").AsInteger();
    r.nSuma = nDPH;
    r.dDatum = dDatum;
    // For VAT of 20 a received advance debits the shared account and credits the VAT account with
    // 20, and a provided one swaps the sides. Only the shared account's side carries the partner
    // and the symbol.
    r.md = bPrijata ? zalohy : dph;
    r.dal = bPrijata ? dph : zalohy;
    aRiadky << r;
  }
  return aRiadky;
}

QList<TJUDennik> UctujPreddavokJU(TSYS_DataSet& h, TSYS_DataSet& p) {
  const Currency nDPH = h.FieldByName("dph").AsCurrency();
  if (nDPH == Currency())
    return {};
  const int nTriedaZdroja = h.FieldByName("uct_zdroj_trieda").AsInteger();
  // An advance typed by hand has no paying document to open.
  if (nTriedaZdroja <= 0)
    throw EKolmar(QStringLiteral("Trieda č. %1 neexistuje v databáze !").arg(nTriedaZdroja));
  // Here the paying document is known but its line is not found in the statement or cash document,
  // so there is no kind to move the VAT from.
  if (!h.FieldByName("uct_zdroj_najdeny").AsBoolean())
    throw EKolmar(QStringLiteral("Riadok č. ") + QString::number(h.FieldByName("uct_zdroj_riadok").AsInteger()) +
                  QStringLiteral(" dokladu ") + h.FieldByName("uct_zdroj_refer").AsString().trimmed() +
                  QStringLiteral(" neexistuje !"));
  const bool bPrijata = Prijata(h);
  const bool bBanka = nTriedaZdroja == nTriedaBanky;
  p.First();
  TJUDennik zaklad;
  zaklad.nDoklad = h.FieldByName("cislo_subjektu").AsInteger();
  zaklad.nRiadok = p.Eof() ? 1 : p.FieldByName("riadok").AsInteger();
  zaklad.dDatum = UctovnyDatum(h);
  zaklad.nUtvar = h.FieldByName("uct_zdroj_utvar").AsInteger();
  zaklad.nOkruh = h.FieldByName("uct_zdroj_okruh").AsInteger();
  // The money column of the paying line's book, and the total, of the advance's direction.
  const auto Pohyb = [&](TJUDennik& r, const Currency& nSuma) {
    // The conditional yields the field itself, so the assignment writes straight into the bank or
    // the cash column. The total gets the same amount and the other columns are left alone.
    if (bPrijata) {
      (bBanka ? r.nPBan : r.nPHot) = nSuma;
      r.nPCel = nSuma;
    } else {
      (bBanka ? r.nVBan : r.nVHot) = nSuma;
      r.nVCel = nSuma;
    }
  };

  // For a received advance paid through the bank with VAT of 20, this line takes 20 from the
  // income kind and the next adds 20 to the VAT kind. The two sum to 0, so the bank balance does
  // not change.
  TJUDennik druh = zaklad;
  druh.sText = h.FieldByName("uct_zdroj_text").AsString();
  druh.nDruhPV = h.FieldByName("uct_zdroj_ucet").AsInteger();
  Pohyb(druh, -nDPH);
  if (!h.FieldByName("uct_zdroj_danovy_zaklad").AsBoolean())
    druh.nNeov = bPrijata ? nDPH : -nDPH;
  // The test for a kind above 0 keeps a line without a kind from matching a loan kind of 0. With
  // VAT of 20 the loan changes by -20 for a received advance and by 20 for a provided one.
  if (druh.nDruhPV > 0 && druh.nDruhPV == GetDruhPVUver(bPrijata ? QStringLiteral("P") : QStringLiteral("V")))
    druh.nUver = bPrijata ? -nDPH : nDPH;

  TJUDennik dph = zaklad;
  dph.sText = bPrijata ? QStringLiteral("DPH na výstupe") : QStringLiteral("DPH na vstupe");
  dph.nDruhPV = GetDruhPVPreDPH(bPrijata ? QStringLiteral("Y") : QStringLiteral("V"));
  Pohyb(dph, nDPH);
  // The sign is the reverse of the one the first line uses for a kind outside the tax base. For
  // such a kind the two amounts cancel out, as 20 and -20; for a kind inside it only this line
  // carries one.
  dph.nNeov = bPrijata ? -nDPH : nDPH;
  return {druh, dph};
}

// Both classes share the posting functions and differ in the header, the lines and the posting
// date. The numbers must stay those of the record's class constants, by which Trieda asks for the
// date column.
KOLMAR_REGISTER_POSTING_RULE(28, &HlavickaPrijatej, &TUCT_PreddavokZaznam::PopisRiadkovPrijatej, &UctujPreddavok);
KOLMAR_REGISTER_SINGLE_ENTRY_RULE(28, &UctujPreddavokJU);
KOLMAR_REGISTER_POSTING_RULE(29, &HlavickaPoskytnutej, &TUCT_PreddavokZaznam::PopisRiadkovPoskytnutej, &UctujPreddavok);
KOLMAR_REGISTER_SINGLE_ENTRY_RULE(29, &UctujPreddavokJU);
KOLMAR_REGISTER_POSTING_DATE(28, &UctovnyDatumPrijatej);
KOLMAR_REGISTER_POSTING_DATE(29, &UctovnyDatumPoskytnutej);
