/*
 * Takes the record's description of the class, joins the partner to it, adds three computed flags
 * and names the columns to list, then passes the result to Vytvor. The class decides the data
 * listed and whether the issue and recording dates and the external identity are among the
 * columns. The captions of the partner's columns come from the derived overview.
 */
#include "money/advances/UCT_PreddavokPrehlad.h"

#include "money/advances/UCT_PreddavokZaznam.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_Grid.h"

TUCT_PreddavokPrehlad::TUCT_PreddavokPrehlad(int nTrieda, const QString& sPartner, const QString& sNazovPartnera) {
  const bool bPrijata = nTrieda == TUCT_PreddavokZaznam::nTriedaPrijatej;
  TSYS_ZaznamPopis popis = TUCT_PreddavokZaznam::PopisTriedy(nTrieda);
  // The flags tell whether the partner has a company number, a tax number and a VAT number.
  popis.Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = "
                                "ksz.preddavky_hlavicka.partner"));
  // The outer join keeps a document without a partner in the list. Its joined columns are null,
  // which coalesce turns into an empty text, so all three flags are N. A number made only of
  // spaces gives N as well, since it is trimmed first.
  for (const char* s : {"ico", "dic", "icdph"}) {
    const QLatin1String sStlpec(s);
    popis.Vyraz(QStringLiteral("je_") + sStlpec,
                QStringLiteral("CASE WHEN coalesce(trim(op.%1), '') <> '' THEN 'A' ELSE 'N' END").arg(sStlpec));
  }
  popis.Zoznam(QStringLiteral("refer"), QStringLiteral("Doklad"), 90)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text do knihy"), 200)
      .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
      .Zoznam(QStringLiteral("partner_refer"), sPartner, 80)
      .Zoznam(QStringLiteral("partner_nazov"), sNazovPartnera, 180)
      .Zoznam(QStringLiteral("parznak"), QStringLiteral("Variabilný symbol"), 100)
      .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50)
      .Zoznam(QStringLiteral("d_dodania"), QStringLiteral("Dátum dodania"), 80);
  // Only the received class lists these two dates; a provided document is listed with its supply
  // date alone.
  if (bPrijata)
    popis.Zoznam(QStringLiteral("d_vyhotovenia"), QStringLiteral("Dátum vyhotovenia"), 80)
        .Zoznam(QStringLiteral("d_evidencie"), QStringLiteral("Dátum evidencie"), 80);
  popis.Zoznam(QStringLiteral("dph"), QStringLiteral("DPH"), 90)
      .Zoznam(QStringLiteral("dph_cm"), QStringLiteral("DPH v mene"), 90)
      .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 100)
      .Zoznam(QStringLiteral("suma_cm"), QStringLiteral("Suma v mene"), 100)
      .Zoznam(QStringLiteral("por_cislo_faktury"), QStringLiteral("Por. číslo faktúry"), 110)
      .Zoznam(QStringLiteral("kod_kv"), QStringLiteral("Kód KV DPH"), 60)
      .Zoznam(QStringLiteral("datum_kv"), QStringLiteral("Dátum KV DPH"), 80)
      .Zoznam(QStringLiteral("dodatocne_kv"), QStringLiteral("Dodatočné KV DPH"), 110)
      .Zoznam(QStringLiteral("je_ico"), QStringLiteral("IČO"), 35)
      .Zoznam(QStringLiteral("je_dic"), QStringLiteral("DIČ"), 35)
      .Zoznam(QStringLiteral("je_icdph"), QStringLiteral("IČ DPH"), 45);
  if (bPrijata)
    popis.Zoznam(QStringLiteral("externe_id"), QStringLiteral("Externé ID"), 100);
  // Comes last because it takes the finished description, with the join, the flags and the columns
  // in it.
  Vytvor(popis);
}
