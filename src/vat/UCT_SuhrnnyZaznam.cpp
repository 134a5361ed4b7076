/*
 * Keeps the rows one document has in the EC sales list. ZParametrov turns the dialog's record into
 * a TZaradenie, and Zarad locks the document, checks its present rows, deletes them and writes new
 * ones through ZapisRiadok. A change is thus a deletion followed by new rows, not an update.
 * Failures are raised as exceptions, and the caller's transaction undoes what was done until then.
 */
#include "vat/UCT_SuhrnnyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

// One row of the document: kind sDruh, amount nSuma. A refused save raises "Chyba
// pri uložení záznamu súhrnného výkazu !" with the reason.
void ZapisRiadok(TSYS_Zaznam& r, int nDoklad, const TUCT_SuhrnnyZaznam::TZaradenie& z, const QString& sDruh,
                 const Currency& nSuma) {
  const QString sChyba = QStringLiteral("Chyba pri uložení záznamu súhrnného výkazu !");
  // Stays false when FReset or FUpdate refuses without raising. The test after the try block turns
  // that into an exception, outside the block so that the message is not wrapped in itself.
  bool bUlozeny = false;
  try {
    if (r.FReset(TUCT_SuhrnnyZaznam::nZlozka, SYS_Global->sRok)) {
      r.Pole("prv_doklad").SetAsInteger(nDoklad);
      r.Pole("v_dic").SetAsString(z.sVDic);
      r.Pole("v_icdph").SetAsString(z.sVICDPH);
      r.Pole("p_dic").SetAsString(z.sPDic);
      r.Pole("p_icdph").SetAsString(z.sPICDPH);
      // No kind is stored as a cleared field, not as an empty text.
      if (sDruh.isEmpty())
        r.Pole("trojstranny").Clear();
      else
        r.Pole("trojstranny").SetAsString(sDruh);
      r.Pole("suma").SetAsCurrency(nSuma);
      bUlozeny = r.FUpdate(true, SYS_Global->sRok);
      // The row's write travels with the next statement: its failure must be known
      // here, before the run reports success.
      if (bUlozeny)
        SYS_ConnectionForm->SQLConnect.Flush();
    }
  } catch (const EAbort&) {
    // An EAbort passes on unchanged. This handler must stand before the general one, which would
    // turn it into an EKolmar.
    throw;
  } catch (...) {
    throw EKolmar(FailText(sChyba, ExceptionText(std::current_exception())));
  }
  if (!bUlozeny)
    throw EKolmar(sChyba);
}

} // namespace

TSYS_ZaznamPopis TUCT_SuhrnnyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.suhrnny_vykaz"))
      .Odkaz(QStringLiteral("prv_doklad"), QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"),
             {QStringLiteral("refer")})
      .Popis(QStringLiteral("Prvotný doklad"))
      .Stlpec(QStringLiteral("v_dic"))
      .Popis(QStringLiteral("Vlastné DIČ"))
      .Stlpec(QStringLiteral("v_icdph"))
      .Popis(QStringLiteral("Vlastné IČ DPH"))
      .Stlpec(QStringLiteral("p_dic"))
      .Popis(QStringLiteral("Partnerovo DIČ"))
      .Stlpec(QStringLiteral("p_icdph"))
      .Popis(QStringLiteral("Partnerovo IČ DPH"))
      .Stlpec(QStringLiteral("trojstranny"))
      .Popis(QStringLiteral("Kód"))
      .Stlpec(QStringLiteral("suma"))
      .Popis(QStringLiteral("Suma"))
      .Suma();
}

TUCT_SuhrnnyZaznam::TUCT_SuhrnnyZaznam() {
  // Nobody sees a row's code before it is saved: the save numbers it.
  bCisloPriUlozeni = true;
  // The overview starts from the same description and adds its list columns.
  Popis = PopisTriedy();
}

TUCT_SuhrnnyZaznam::TZaradenie TUCT_SuhrnnyZaznam::TZaradenie::ZParametrov(const TSYS_DataSet& par) {
  const auto s = [&par](const char* sPole) { return par.FieldByName(S(sPole)).AsString(); };
  // The values fill the struct by position, so their order must match its members: TROJSTRANNY
  // lands in sKod, TOVAR in nTovar. Only ZARADIT is trimmed, because Zarad compares it with exact
  // codes.
  return {s("ZARADIT").trimmed(), s("V_DIC"), s("V_ICDPH"), s("P_DIC"), s("P_ICDPH"), s("TROJSTRANNY"),
          par.FieldByName(S("TOVAR")).AsCurrency(), par.FieldByName(S("SLUZBY")).AsCurrency()};
}

void TUCT_SuhrnnyZaznam::Zarad(int nDoklad, const TZaradenie& z) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // A FOR UPDATE that finds no row locks nothing: two users including the same
  // document meet at the document's lock instead.
  c.AdvisoryLock(TLockKind::SuhrnnyVykaz, nDoklad);
  // Locks the rows found until the transaction ends and reads their numbers, which the checks and
  // the deletion below use.
  const TSYS_Result r =
      c.Exec(S("SELECT cislo_subjektu FROM ksz.suhrnny_vykaz WHERE prv_doklad = :d ORDER BY cislo_subjektu FOR UPDATE"),
             {{S("d"), nDoklad}});
  // Include needs a document without rows, the other choices one with at least one row. With two
  // rows present, "1" is refused, "2" deletes both and stops, and "3" deletes both and goes on to
  // write.
  const bool bZaradit = z.sZaradit == QLatin1String("1");
  if (bZaradit && r.RowCount() > 0)
    throw EKolmar(QStringLiteral("Doklad ") + GetReferSubjektu(nDoklad) +
                  QStringLiteral(" už bol zaradený do súhrnného výkazu !"));
  if (!bZaradit && r.RowCount() == 0)
    throw EKolmar(QStringLiteral("Doklad ") + GetReferSubjektu(nDoklad) +
                  QStringLiteral(" už bol vyradený zo súhrnného výkazu !"));
  // For an include the check above has left no rows, so the loop does nothing.
  for (int i = 0; i < r.RowCount(); ++i)
    if (!DeleteSubjekt(int(r.AsInteger(i, 0))))
      throw EKolmar(QStringLiteral("Chyba pri vymazaní záznamu súhrnného výkazu !"));
  // Removal ends here; include and change go on to the writing.
  if (!bZaradit && z.sZaradit != QLatin1String("3"))
    return;
  // One record object serves both rows: ZapisRiadok resets it before filling it.
  TUCT_SuhrnnyZaznam zaznam;
  zaznam.nCislo_triedy = nTrieda;
  zaznam.Vytvor();
  // The test is for zero, so a negative amount is written too. Goods 100 and services 0 give one
  // row with kind sKod; goods 100 and services 50 give two, the second with kind "2". A change
  // with both amounts 0 leaves the document out of the list.
  if (z.nTovar != Currency())
    ZapisRiadok(zaznam, nDoklad, z, z.sKod, z.nTovar);
  if (z.nSluzby != Currency())
    ZapisRiadok(zaznam, nDoklad, z, QString(QChar(cSluzby)), z.nSluzby);
}

KOLMAR_REGISTER_ZAZNAM(TUCT_SuhrnnyForm, TUCT_SuhrnnyZaznam);
