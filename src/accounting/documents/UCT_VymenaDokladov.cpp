/*
 * Exports and imports advance invoices, tax documents and issued invoices as XML. One list of
 * elements per kind drives both directions: Export makes it the columns of its two queries, and
 * the import reads the same elements back by name into record fields. Spusti takes the direction
 * and the file from the dialog. TImport::Subor checks the file, the firm and the year-end step,
 * then runs Doklad for each document in a transaction of its own. Doklad resolves partner, codes
 * and advances first, saves the document and then writes the VAT records and updates the advances.
 */
#include "accounting/documents/UCT_VymenaDokladov.h"

#include "accounting/documents/UCT_SumaDPHZaznam.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ImportPartnera.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/files/SYS_XmlStrom.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

using TDruh = TUCT_VymenaDokladov::TDruh;

// How a value travels: its text in the file and how it is read back.
enum class TTyp {
  Text,    // as stored
  Kod,     // the code (refer) of the record a column points to
  Suma2,   // an amount with two decimals
  Suma4,   // an amount with four decimals
  Datum,   // yyyy-mm-dd, empty for none
  Cele,    // a whole number
  Priznak, // a one-character flag
};

// One element of a header or a line: its name, its type, what the export reads (an
// expression over the export query's tables), the column the import writes (none:
// the kind's own step reads it) and, for a code, the class it is looked up in.
struct TPrvok {
  const char* sElement;
  TTyp nTyp;
  const char* sVyraz;
  const char* sStlpec = nullptr;
  int nTrieda = 0;
};

// Record classes in which Najdi looks a code up. One text can be a code in several classes, so the
// class is half of the key in TNajdeneKody.
constexpr int nTriedaBanky = 20, nTriedaKS = 6, nTriedaMeny = 14, nTriedaDIC = 60, nTriedaDPH = 27,
              nTriedaClo = 57, nTriedaDruh = 56;
// The first is the VAT record's class and goes to nCislo_triedy, the second is a folder and goes
// to FReset; the two are not interchangeable.
constexpr int nTriedaDPHZaznamu = 26, nZlozkaDPH = 25;

// The partner block, in its order: the element and what the export reads (ps: the
// partner's register row, o: its row of the partners' table).
const QList<std::pair<const char*, const char*>> aPartner{
    {"REFER", "ps.refer"},          {"NAZOV", "ps.nazov"},           {"NAZOV_DOD", "o.nazov2"},
    {"ADRESA", "o.adresa"},         {"OBEC", "o.obec"},              {"PSC", "o.psc"},
    {"SKRATENY_NAZOV", "o.sknazov"}, {"DLHY_NAZOV", "o.dlhy_nazov"}, {"ICO", "o.ico"},
    {"DIC", "o.dic"},               {"ICDPH", "o.icdph"},            {"IBAN", "o.iban"},
    {"SIDLO_BANKY", "o.sidlo_banky"}, {"TELEFON", "o.telefon"},      {"MOBIL", "o.mobil"},
    {"EMAIL", "o.email"},           {"ZASTUPCA", "o.zastupca"},      {"POZNAMKA", "o.poznamky"},
    {"POSTA_NAZOV", "o.p_nazov"},   {"POSTA_NAZOV_DOD", "o.p_nazov2"}, {"POSTA_ADRESA", "o.p_adresa"},
    {"POSTA_OBEC", "o.p_obec"},     {"POSTA_PSC", "o.p_psc"},
};

// The header elements advance invoices and issued invoices share, in their order:
// the first ones up to the invoiced amount, then, after the advances an issued
// invoice draws, the total, the currency and the partner's data as issued.
const QList<TPrvok> aZaciatokFaktury{
    {"REFER", TTyp::Kod, "s.refer"},
    {"NAZOV", TTyp::Text, "s.nazov"},
    {"UCET_BANKY_REFER", TTyp::Kod, "ub1.refer", "ucet_banky", nTriedaBanky},
    {"UCET_BANKY2_REFER", TTyp::Kod, "ub2.refer", "ucet_banky2", nTriedaBanky},
    {"UCET_BANKY3_REFER", TTyp::Kod, "ub3.refer", "ucet_banky3", nTriedaBanky},
    {"SPEC_SYM", TTyp::Text, "h.spec_sym", "spec_sym"},
    {"KONST_SYM_REFER", TTyp::Kod, "ks.refer", "konst_sym", nTriedaKS},
    {"PARZNAK", TTyp::Text, "h.parznak", "parznak"},
    {"D_DODANIA", TTyp::Datum, "h.d_dodania", "d_dodania"},
    {"D_VYHOTOVENIA", TTyp::Datum, "h.d_vyhotovenia", "d_vyhotovenia"},
    {"D_EVIDENCIE", TTyp::Datum, "h.d_evidencie", "d_evidencie"},
    {"D_SPLATNOSTI", TTyp::Datum, "h.d_splatnosti", "d_splatnosti"},
    {"D_UPOMIENKY", TTyp::Datum, "h.d_upomienky", "d_upomienky"},
    {"D_PENALIZACIE", TTyp::Datum, "h.d_penalizacie", "d_penalizacie"},
    {"FAKT_SUMA", TTyp::Suma2, "h.fakt_suma", "fakt_suma"},
    {"FAKT_SUMA_CM", TTyp::Suma2, "h.fakt_suma_cm", "fakt_suma_cm"},
};
const QList<TPrvok> aStredFaktury{
    {"SUMA", TTyp::Suma2, "h.suma", "suma"},
    {"SUMA_CM", TTyp::Suma2, "h.suma_cm", "suma_cm"},
    {"DATUM_KURZU", TTyp::Datum, "h.datum_kurzu", "datum_kurzu"},
    {"KURZ", TTyp::Suma4, "h.kurz", "kurz"},
    {"MENA_REFER", TTyp::Kod, "me.refer", "mena", nTriedaMeny},
    {"POCET_MENY", TTyp::Suma4, "h.pocet_meny", "pocet_meny"},
    {"P_ICO", TTyp::Text, "h.p_ico", "p_ico"},
    {"P_DIC", TTyp::Text, "h.p_dic", "p_dic"},
    {"P_NAZOV", TTyp::Text, "h.p_nazov", "p_nazov"},
    {"P_NAZOV2", TTyp::Text, "h.p_nazov2", "p_nazov2"},
    {"P_ADRESA", TTyp::Text, "h.p_adresa", "p_adresa"},
    {"P_OBEC", TTyp::Text, "h.p_obec", "p_obec"},
    {"P_PSC", TTyp::Text, "h.p_psc", "p_psc"},
    {"P_ICDPH", TTyp::Text, "h.p_icdph", "p_icdph"},
};

// Joined from the lists above. Objects of one source file are initialised in the order they stand,
// so the parts must stay defined before the lists that use them. The order of the elements is that
// of the file and of the export's SELECT; the import finds elements by name and does not depend on
// it.
const QList<TPrvok> aHlavickaZalohovej = aZaciatokFaktury + aStredFaktury + QList<TPrvok>{
    {"DIC_REFER", TTyp::Kod, "di.refer", "dic", nTriedaDIC},
};

// The amounts of a line and its goods' codes, as every kind's lines have them.
const QList<TPrvok> aSumyRiadku{
    {"MNOZSTVO", TTyp::Suma4, "p.mnozstvo", "mnozstvo"},
    {"JEDN_CENA", TTyp::Suma4, "p.jedn_cena", "jedn_cena"},
    {"JEDN_CENA_CM", TTyp::Suma4, "p.jedn_cena_cm", "jedn_cena_cm"},
    {"SUMA_R", TTyp::Suma4, "p.suma_r", "suma_r"},
    {"SUMA_R_CM", TTyp::Suma4, "p.suma_r_cm", "suma_r_cm"},
};
const QList<TPrvok> aKodyRiadku{
    {"KOD_CLO_REFER", TTyp::Kod, "kc.refer", "kod_clo", nTriedaClo},
    {"KOD_DRUH_REFER", TTyp::Kod, "kd.refer", "kod_druh", nTriedaDruh},
};

const QList<TPrvok> aRiadokZalohovej = QList<TPrvok>{
    {"RIADOK", TTyp::Cele, "p.riadok", "riadok"},
    {"TEXT_R", TTyp::Text, "p.text_r", "text_r"},
    {"MJ", TTyp::Text, "p.mj", "mj"},
} + aSumyRiadku;

// POVODNA_FAKTURA_REFER has no column because it is no code of the target database: it carries the
// invoice's code in the source, which Doklad looks up as an external ID. The column it ends in,
// povodna_faktura, is added to the record by NovyDoklad.
const QList<TPrvok> aHlavickaFaktury = aZaciatokFaktury + QList<TPrvok>{
    {"ZALOHA_SUMA", TTyp::Suma2, "h.zaloha_suma", "zaloha_suma"},
    {"ZALOHA_SUMA_CM", TTyp::Suma2, "h.zaloha_suma_cm", "zaloha_suma_cm"},
} + aStredFaktury + QList<TPrvok>{
    {"OPRAVNY", TTyp::Priznak, "h.opravny", "opravny"},
    {"POR_CISLO_FAKTURY", TTyp::Text, "h.por_cislo_faktury", "por_cislo_faktury"},
    {"POVODNA_FAKTURA_REFER", TTyp::Kod, "pf.refer"},
    {"KOD_KV", TTyp::Text, "h.kod_kv", "kod_kv"},
    {"DATUM_KV", TTyp::Datum, "h.datum_kv", "datum_kv"},
    {"DODATOCNE_KV", TTyp::Priznak, "h.dodatocne_kv", "dodatocne_kv"},
    {"POR_CISLO_POV_FAKTURY", TTyp::Text, "h.por_cislo_pov_faktury", "por_cislo_pov_faktury"},
    {"DIC_REFER", TTyp::Kod, "di.refer", "dic", nTriedaDIC},
    {"DPH_PO_PLATBE", TTyp::Priznak, "h.dph_po_platbe", "dph_po_platbe"},
};

// The VAT record of a line (d), in the order of the line's elements.
const QList<TPrvok> aDPHRiadku{
    {"D_DATUM", TTyp::Datum, "d.datum", "datum"},
    {"D_ZAKLAD", TTyp::Suma4, "d.zaklad", "zaklad"},
    {"D_ZAKLAD_CM", TTyp::Suma4, "d.zaklad_cm", "zaklad_cm"},
    {"D_DPH", TTyp::Suma4, "d.dph", "dph"},
    {"D_DPH_CM", TTyp::Suma4, "d.dph_cm", "dph_cm"},
    {"D_UPR_DPH", TTyp::Suma4, "d.upr_dph", "upr_dph"},
    {"D_UPR_DPH_CM", TTyp::Suma4, "d.upr_dph_cm", "upr_dph_cm"},
    {"D_DPH_MESIAC", TTyp::Text, "d.dph_mesiac", "dph_mesiac"},
    {"D_DPH_ROK", TTyp::Cele, "d.dph_rok", "dph_rok"},
    {"D_OPRAVNE", TTyp::Priznak, "d.opravne", "opravne"},
};

// Elements without a column are read by Doklad and its helpers, not by NastavPolia. An unknown
// SADZBA_REFER must refuse the document, where NastavPole would only write NULL. ZAL_SUMA and
// ZAL_ROZDIEL are written on drawing lines alone. The Z_ elements are no values of the line: they
// describe the advance, so that ZalohaNaCerpanie can find it in a database where its record number
// may be another.
const QList<TPrvok> aRiadokFaktury = QList<TPrvok>{
    {"RIADOK", TTyp::Cele, "p.riadok", "riadok"},
    {"TEXT_R", TTyp::Text, "p.text_r", "text_r"},
    {"SADZBA_REFER", TTyp::Kod, "sa.refer"},
    {"MJ", TTyp::Text, "p.mj", "mj"},
} + aSumyRiadku + QList<TPrvok>{
    {"ZAL_SUMA", TTyp::Suma4, "p.zal_suma"},
    {"ZAL_ROZDIEL", TTyp::Suma4, "p.zal_rozdiel"},
    {"Z_PARZNAK", TTyp::Text, "z.parznak"},
    {"Z_D_VYSTAV", TTyp::Datum, "z.d_vystav"},
    {"Z_SUMA", TTyp::Suma4, "z.suma"},
    {"Z_SUMA_CM", TTyp::Suma4, "z.suma_cm"},
    {"Z_SUMA_DPH", TTyp::Suma4, "z.suma_dph"},
    {"Z_DAN_DOKLAD_REFER", TTyp::Kod, "zdd.refer"},
    {"Z_MENA_REFER", TTyp::Kod, "zme.refer"},
    {"Z_SADZBA_REFER", TTyp::Kod, "zsa.refer"},
    {"KOD_KV", TTyp::Text, "p.kod_kv", "kod_kv"},
} + aKodyRiadku + aDPHRiadku;

// The header carries its own totals with two decimals, while the lines have four.
// ZAL_FAKTURA_REFER and POVODNA_FAKTURA_REFER have no column: both name a document by its code in
// the source, and a filled one that finds nothing refuses the document.
const QList<TPrvok> aHlavickaDanovej{
    {"REFER", TTyp::Kod, "s.refer"},
    {"NAZOV", TTyp::Text, "s.nazov"},
    {"PARZNAK", TTyp::Text, "h.parznak", "parznak"},
    {"SPEC_SYM", TTyp::Text, "h.spec_sym", "spec_sym"},
    {"KONST_SYM_REFER", TTyp::Kod, "ks.refer", "konst_sym", nTriedaKS},
    {"DATUM_KURZU", TTyp::Datum, "h.datum_kurzu", "datum_kurzu"},
    {"KURZ", TTyp::Suma4, "h.kurz", "kurz"},
    {"POCET_MENY", TTyp::Suma4, "h.pocet_meny", "pocet_meny"},
    {"MENA_REFER", TTyp::Kod, "me.refer", "mena", nTriedaMeny},
    {"D_DODANIA", TTyp::Datum, "h.d_dodania", "d_dodania"},
    {"D_VYHOTOVENIA", TTyp::Datum, "h.d_vyhotovenia", "d_vyhotovenia"},
    {"D_EVIDENCIE", TTyp::Datum, "h.d_evidencie", "d_evidencie"},
    {"ZAKLAD", TTyp::Suma2, "h.zaklad", "zaklad"},
    {"ZAKLAD_CM", TTyp::Suma2, "h.zaklad_cm", "zaklad_cm"},
    {"DPH", TTyp::Suma2, "h.dph", "dph"},
    {"DPH_CM", TTyp::Suma2, "h.dph_cm", "dph_cm"},
    {"SUMA", TTyp::Suma2, "h.suma", "suma"},
    {"SUMA_CM", TTyp::Suma2, "h.suma_cm", "suma_cm"},
    {"ZAL_FAKTURA_REFER", TTyp::Kod, "zf.refer"},
    {"POR_CISLO_FAKTURY", TTyp::Text, "h.por_cislo_faktury", "por_cislo_faktury"},
    {"KOD_KV", TTyp::Text, "h.kod_kv", "kod_kv"},
    {"DATUM_KV", TTyp::Datum, "h.datum_kv", "datum_kv"},
    {"DODATOCNE_KV", TTyp::Priznak, "h.dodatocne_kv", "dodatocne_kv"},
    {"POVODNA_FAKTURA_REFER", TTyp::Kod, "pf.refer"},
    {"POR_CISLO_POV_FAKTURY", TTyp::Text, "h.por_cislo_pov_faktury", "por_cislo_pov_faktury"},
    {"DIC_REFER", TTyp::Kod, "di.refer", "dic", nTriedaDIC},
};

const QList<TPrvok> aRiadokDanovej = QList<TPrvok>{
    {"RIADOK", TTyp::Cele, "p.riadok", "riadok"},
    {"TEXT_R", TTyp::Text, "p.text_r", "text_r"},
    {"SADZBA_REFER", TTyp::Kod, "sa.refer"},
    {"MERNA_JEDNOTKA", TTyp::Text, "p.merna_jednotka", "merna_jednotka"},
} + aSumyRiadku + aKodyRiadku + aDPHRiadku;

// The messages of a kind, by their role in the flow.
struct TTexty {
  QString sZahajenie, sTeplomer, sUzavierka, sStruktura, sInaFirma, sZiadne, sPriebeh, sDoklad, sUzImportovany,
      sInyRok, sUspech, sNeuspech, sSuborUspech, sImportNeuspech, sExportZahajenie, sExportUspech, sExportNeuspech;
  QString sObdobie; // the VAT period's text up to "(M" or "(Q"
  QString sNazovDokladu; // "Pre <this> č. ..." of the document's own failures
};

// What makes one kind: its tables, its elements, the place of the partner block,
// its texts and how its export writes the firm's numbers.
struct TPopisDruhu {
  TDruh nDruh;
  // sZbierka is the element that holds the documents in the file. sHlavicka also names the
  // import's advisory lock and the table searched for the external ID, so kinds that share a
  // header table share both.
  const char *sZbierka, *sHlavicka, *sPolozky;
  const QList<TPrvok>* pHlavicka;
  const QList<TPrvok>* pRiadok;
  // Must equal an element of pHlavicka exactly: Export compares names while it writes the header,
  // and without a match the PARTNER block would not be written.
  const char* sPartnerPred; // the partner block comes right before this element
  QString sOdHlavicky;      // the export's FROM of the headers
  QString sOdRiadkov;       // the export's FROM of the lines
  bool bFirmaBezMedzier;    // the firm's numbers written without blanks
  TTexty texty;
};

// The aliases are those the sVyraz texts use, so one renamed here must be renamed in the element
// lists and in aPartner too. Only the register row is joined strictly; the LEFT JOINs keep a
// document whose bank account, partner, currency or corrected invoice is not set, with empty
// elements in their place.
const QString sOdFaktur = QStringLiteral(
    " FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu"
    " LEFT JOIN ksz.subjekty ub1 ON ub1.cislo_subjektu = h.ucet_banky"
    " LEFT JOIN ksz.subjekty ub2 ON ub2.cislo_subjektu = h.ucet_banky2"
    " LEFT JOIN ksz.subjekty ub3 ON ub3.cislo_subjektu = h.ucet_banky3"
    " LEFT JOIN ksz.subjekty ps ON ps.cislo_subjektu = h.partner"
    " LEFT JOIN ksz.obchodni_partneri o ON o.cislo_subjektu = h.partner"
    " LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = h.konst_sym"
    " LEFT JOIN ksz.subjekty me ON me.cislo_subjektu = h.mena"
    " LEFT JOIN ksz.subjekty di ON di.cislo_subjektu = h.dic"
    " LEFT JOIN ksz.subjekty pf ON pf.cislo_subjektu = h.povodna_faktura");

// Builds the texts that differ between the kinds only by a noun: sMnozne goes where a message
// speaks of many documents, sJednotne where it speaks of one. Placeholders stay in the texts and
// are filled at use. sInaFirma and sZiadne are not set here, so the caller has to add them, or
// Subor would refuse a file with an empty message.
TTexty TextyDruhu(const QString& sMnozne, const QString& sJednotne, const QString& sImportovanyOd,
                  const QString& sDatumPripadu, const QString& sObdobie, const QString& sPre) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TTexty t;
  t.sZahajenie = S("Zahájenie importu ") + sMnozne + S(" ...");
  t.sTeplomer = S("Import ") + sMnozne + S(" ...");
  t.sUzavierka = S("Import ") + sMnozne + S(" je možné vykonať len PRED začatím procesu ročnej uzávierky !");
  t.sStruktura = S("\" obsahuje nesprávnu štruktúru pre import ") + sMnozne + S(", funkcia bude prerušená !");
  t.sPriebeh = S("Import ") + sJednotne + S(" - %1 z %2 ...");
  t.sDoklad = S("Import ") + sJednotne + S(" č. \"%1\" ...");
  t.sUzImportovany = sImportovanyOd;
  t.sInyRok = sDatumPripadu + S(" je z roku %1, pričom aktuálny účtovný rok je %2 !");
  t.sUspech = S("Import ") + sJednotne + S(" bol úspešne vykonaný !");
  t.sNeuspech = S("Import ") + sJednotne + S(" nebol úspešný !");
  t.sSuborUspech = S("Import ") + sJednotne + S(" zo súboru \"%1\" bol úspešne vykonaný !");
  t.sImportNeuspech = S("Import ") + sMnozne + S(" nebol úspešný !");
  t.sExportZahajenie = S("Zahájenie exportu ") + sMnozne + S(" ...");
  t.sExportUspech = S("Export ") + sMnozne + S(" do súboru \"%1\" bol úspešne vykonaný !");
  t.sExportNeuspech = S("Export ") + sMnozne + S(" nebol úspešný !");
  t.sObdobie = sObdobie;
  t.sNazovDokladu = sPre;
  return t;
}

// The first call builds all three descriptions, and later calls return the same objects, so a
// caller may keep references into them, as TImport does with d and t. The texts come from a lambda
// called on the spot, which lets a kind replace single messages of the common set.
const TPopisDruhu& Popis(TDruh nDruh) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  static const TPopisDruhu zalohove{
      TDruh::ZalohoveFaktury, "ZALOHOVE_FAKTURY", "ksz.pohladavky_hlavicka", "ksz.pohladavky_polozka",
      &aHlavickaZalohovej, &aRiadokZalohovej, "SPEC_SYM", sOdFaktur,
      S(" FROM ksz.pohladavky_polozka p"), true,
      [&] {
        // sObdobie stays empty: KontrolaObdobia, the one method that uses it, is not called for
        // advance invoices, whose lines have no VAT code.
        TTexty t = TextyDruhu(S("zálohových faktúr"), S("zálohovej faktúry"),
                              S("Faktúra č. \"%1\" už bola naimportovaná, číslo faktúry po importe je \"%2\" !"),
                              S("Dátum prípadu faktúry"), QString(), S("zálohovú faktúru"));
        t.sInaFirma = S("Súbor obsahuje zálohové faktúry inej firmy, import bude prerušený !");
        t.sZiadne = S("Súbor \"%1\" neobsahuje žiadne zálohové faktúry na import !");
        // The file's own message names the kind in the plural.
        t.sSuborUspech = S("Import zálohových faktúr zo súboru \"%1\" bol úspešne vykonaný !");
        return t;
      }()};
  static const TPopisDruhu danove{
      TDruh::DanoveDoklady, "DANOVE_DOKLADY", "ksz.preddavky_hlavicka", "ksz.preddavky_polozka",
      &aHlavickaDanovej, &aRiadokDanovej, "PARZNAK",
      S(" FROM ksz.preddavky_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu"
        " LEFT JOIN ksz.subjekty ps ON ps.cislo_subjektu = h.partner"
        " LEFT JOIN ksz.obchodni_partneri o ON o.cislo_subjektu = h.partner"
        " LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = h.konst_sym"
        " LEFT JOIN ksz.subjekty me ON me.cislo_subjektu = h.mena"
        " LEFT JOIN ksz.subjekty di ON di.cislo_subjektu = h.dic"
        " LEFT JOIN ksz.subjekty zf ON zf.cislo_subjektu = h.zal_faktura"
        " LEFT JOIN ksz.subjekty pf ON pf.cislo_subjektu = h.povodna_faktura"),
      S(" FROM ksz.preddavky_polozka p"
        " LEFT JOIN ksz.subjekty sa ON sa.cislo_subjektu = p.sadzba"
        " LEFT JOIN ksz.subjekty kc ON kc.cislo_subjektu = p.kod_clo"
        " LEFT JOIN ksz.subjekty kd ON kd.cislo_subjektu = p.kod_druh"
        " LEFT JOIN ksz.suma_dph d ON d.prv_doklad = p.cislo_subjektu AND d.prv_riadok = p.riadok"),
      false,
      [&] {
        TTexty t = TextyDruhu(S("daňových dokladov"), S("daňového dokladu"),
                              S("Daňový doklad č. \"%1\" už bol naimportovaný, číslo dokladu po importe je \"%2\" !"),
                              S("Dátum prípadu daňového dokladu"), S("Daňové obdobie daňového dokladu"),
                              S("daňový doklad"));
        t.sInaFirma = S("Súbor obsahuje daňové doklady inej firmy, import bude prerušený !");
        t.sZiadne = S("Súbor \"%1\" neobsahuje žiadne daňové doklady na import !");
        t.sSuborUspech = S("Import daňových dokladov zo súboru \"%1\" bol úspešne vykonaný !");
        return t;
      }()};
  // The VAT record is joined by document and line number, the two columns ZapisDPH fills. A line
  // without one keeps its row, with zero amounts and otherwise empty D_ elements; the import does
  // not read these when the line has no VAT code.
  static const TPopisDruhu faktury{
      TDruh::Faktury, "ODBERATELSKE_FAKTURY", "ksz.pohladavky_hlavicka", "ksz.pohladavky_polozka",
      &aHlavickaFaktury, &aRiadokFaktury, "SPEC_SYM", sOdFaktur,
      S(" FROM ksz.pohladavky_polozka p"
        " LEFT JOIN ksz.subjekty sa ON sa.cislo_subjektu = p.sadzba"
        " LEFT JOIN ksz.subjekty kc ON kc.cislo_subjektu = p.kod_clo"
        " LEFT JOIN ksz.subjekty kd ON kd.cislo_subjektu = p.kod_druh"
        " LEFT JOIN ksz.zalohy z ON z.cislo_subjektu = p.zaloha"
        " LEFT JOIN ksz.subjekty zdd ON zdd.cislo_subjektu = z.dan_doklad"
        " LEFT JOIN ksz.subjekty zme ON zme.cislo_subjektu = z.mena"
        " LEFT JOIN ksz.subjekty zsa ON zsa.cislo_subjektu = z.sadzba"
        " LEFT JOIN ksz.suma_dph d ON d.prv_doklad = p.cislo_subjektu AND d.prv_riadok = p.riadok"),
      false,
      [&] {
        TTexty t = TextyDruhu(S("odberateľských faktúr"), S("odberateľskej faktúry"),
                              S("Odberateľská faktúra č. \"%1\" už bola naimportovaná, číslo faktúry po importe je "
                                "\"%2\" !"),
                              S("Dátum prípadu odberateľskej faktúry"), S("Daňové obdobie odberateľskej faktúry"),
                              S("odberateľskú faktúru"));
        t.sInaFirma = S("Súbor obsahuje odberateľské faktúry inej firmy, import bude prerušený !");
        t.sZiadne = S("Súbor \"%1\" neobsahuje žiadne odberateľské faktúry na import !");
        return t;
      }()};
  switch (nDruh) {
  case TDruh::ZalohoveFaktury:
    return zalohove;
  case TDruh::DanoveDoklady:
    return danove;
  case TDruh::Faktury:
    break;
  }
  return faktury;
}

const QString sCrLf = QStringLiteral("\r\n");
// The indentation of a header's elements and of those of its partner and lines.
const QString sOdsadenie3 = QStringLiteral("      "), sOdsadenie4 = QStringLiteral("        ");

// ---------------------------------------------------------------- the values

// A value in the file: control characters cannot stand in XML text, and the rest is
// escaped.
QString HodnotaSuboru(const QString& s) {
  // Most values (numbers, dates, codes) have nothing to remove or escape.
  if (std::all_of(s.begin(), s.end(), [](QChar c) {
        return c.unicode() >= 32 && c != u'<' && c != u'>' && c != u'&' && c != u'\'' && c != u'"';
      }))
    return s;
  // Of the characters below 32 only the tab is kept. A removed line break leaves no blank behind:
  // "Nad" and "Mlyn" on two lines come out as "NadMlyn".
  QString sBez;
  sBez.reserve(s.size());
  for (QChar c : s)
    if (c.unicode() >= 32 || c == u'\t')
      sBez += c;
  return XmlEscape(sBez);
}

// Writes amounts and dates in the form that CitajSumu and CitajDatum accept. A NULL amount becomes
// 0.00 or 0.0000, because the import refuses an empty amount, so NULL and zero are the same after
// a transfer. NULL of any other type gives an empty text.
QString ExportHodnota(const TSYS_Result& r, int nRow, int nCol, TTyp nTyp) {
  switch (nTyp) {
  case TTyp::Suma2:
  case TTyp::Suma4:
    return CurrToStrDot(r.IsNull(nRow, nCol) ? Currency() : r.AsCurrency(nRow, nCol), nTyp == TTyp::Suma2 ? 2 : 4);
  case TTyp::Datum: {
    const QVariant v = r.Value(nRow, nCol);
    return r.IsNull(nRow, nCol) ? QString() : v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
  }
  default:
    return r.IsNull(nRow, nCol) ? QString() : r.AsString(nRow, nCol);
  }
}

// sText holds %1 for the element and %2 for the value, in either order. Both go in by one arg
// call, so a "%1" inside the file's own value is not taken for a placeholder.
QString Chyba(const char* sText, const QString& sElement, const QString& sHodnota) {
  return QString::fromUtf8(sText).arg(sElement, CitatHodnoty(sHodnota));
}

// An amount as the file writes it: digits, at most one decimal point (or comma) and
// at most four decimals, a leading "-"; nothing else, no grouping.
Currency CitajSumu(const QString& sElement, const QString& s) {
  // The text is tested before Currency gets it. "12,5" is read as 12.5 and "-3" as -3, while "1
  // 234.50", "+5", an empty text and a number with five decimals raise the error with the
  // element's name.
  static const QRegularExpression re(QStringLiteral("^-?[0-9]+([.,][0-9]{1,4})?$"));
  if (!re.match(s).hasMatch())
    throw EKolmar(Chyba("Hodnota \"%2\" prvku %1 nie je platná suma !", sElement, s));
  return Currency(QString(s).replace(u',', u'.'));
}

// NULL for an empty text.
QVariant CitajDatum(const QString& sElement, const QString& s) {
  // A text of blanks counts as empty and gives a NULL of type date. Used as a query parameter,
  // such a NULL equals no date, so a search by it finds nothing.
  if (s.trimmed().isEmpty())
    return QVariant(QMetaType(QMetaType::QDate));
  const QDate d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid())
    throw EKolmar(Chyba("Hodnota \"%2\" prvku %1 nie je dátum v tvare rrrr-mm-dd !", sElement, s));
  return d;
}

int CitajCele(const QString& sElement, const QString& s) {
  bool bOk = false;
  const int n = s.toInt(&bOk, 10);
  static const QRegularExpression re(QStringLiteral("^-?[0-9]+$"));
  // toInt refuses what does not fit an int, such as 3000000000, and the pattern admits only digits
  // with an optional minus. An empty text fails too, so a whole-number element that is read must
  // have a value.
  if (!bOk || !re.match(s).hasMatch())
    throw EKolmar(Chyba("Hodnota \"%2\" prvku %1 nie je celé číslo !", sElement, s));
  return n;
}

// ---------------------------------------------------------------- the file read

using TUzol = TSYS_XmlUzol;

// The text of a child element the import reads: a missing one fails the document.
const QString& Prvok(const TUzol& u, const char* sDieta) {
  // An empty element and an absent one are told apart: the first passes as an empty text, the
  // second throws. The result refers into the file's tree, so it is valid as long as the tree
  // Subor holds in koren.
  const TUzol* p = u.Prve(QString::fromLatin1(sDieta));
  if (!p)
    throw EKolmar(QStringLiteral("Doklad neobsahuje povinný prvok %1 !").arg(QLatin1String(sDieta)));
  return p->sText;
}

// ---------------------------------------------------------------- the export

QString ZoznamStlpcov(const QList<TPrvok>& aPrvky, bool bPartner) {
  QStringList a;
  for (const TPrvok& p : aPrvky)
    a << QString::fromLatin1(p.sVyraz);
  if (bPartner)
    for (const auto& [sElement, sVyraz] : aPartner)
      a << QString::fromLatin1(sVyraz);
  return a.join(QStringLiteral(", "));
}

QString BezMedzier(const QString& s) {
  static const QRegularExpression reMedzera(QStringLiteral("\\s"));
  return QString(s).remove(reMedzera);
}

// The firm's number as the export writes it.
QString CisloFirmy(const QString& sUdaj, bool bBezMedzier) {
  // Advance invoices write the numbers without blanks, the other kinds as stored. JeFirma accepts
  // either form, since it removes blanks on both sides before it compares.
  const QString s = SYS_Global->GetUdajFirmy(sUdaj);
  return bBezMedzier ? BezMedzier(s) : s;
}

// ---------------------------------------------------------------- the import

// What a file-level failure stops with.
struct TStop {
  QString sText;
};

// The firm check: the file's numbers and the firm's with every blank removed, the
// file's then cut to the width the firm's data keep.
bool JeFirma(const TUzol& firma) {
  // A missing element counts as an empty text. The blanks go first and the cut comes second: with
  // a width of 10, "1 2 3 4 5 6 7 8" keeps its eight digits, where cutting first would leave five.
  const auto cislo = [&](const char* sPrvok, int nDlzka) {
    const TUzol* p = firma.Prve(QString::fromLatin1(sPrvok));
    return BezMedzier(p ? p->sText : QString()).left(nDlzka);
  };
  return cislo("ICO", 10) == CisloFirmy(QStringLiteral("ICO"), true) &&
         cislo("DIC", 14) == CisloFirmy(QStringLiteral("DIC"), true) &&
         cislo("ICDPH", 14) == CisloFirmy(QStringLiteral("ICDPH"), true);
}

// The codes an import has looked up, by class and code: a file names the same VAT
// code, currency and bank account in document after document, and the import writes
// no code list.
class TNajdeneKody {
public:
  // Registers the object as the current thread's cache, which Najdi reaches through pAktivne
  // without being handed it. Only one may exist in a thread at a time: a second would take the
  // first one's place, and its end would leave none registered.
  TNajdeneKody() { pAktivne = this; }
  ~TNajdeneKody() { pAktivne = nullptr; }
  TNajdeneKody(const TNajdeneKody&) = delete;
  TNajdeneKody& operator=(const TNajdeneKody&) = delete;

  // The record a code names in class nTrieda; 0 when there is none.
  static int Najdi(const QString& sRefer, int nTrieda) {
    if (sRefer.trimmed().isEmpty())
      return 0;
    const std::pair<int, QString> kluc{nTrieda, sRefer};
    if (pAktivne)
      if (const auto it = pAktivne->aKody.constFind(kluc); it != pAktivne->aKody.constEnd())
        return *it;
    // A miss is stored as 0 just like a hit, so a code the database lacks is also asked for only
    // once. With no cache registered, each call asks the database.
    int n = 0;
    if (!FindSubjektTriedy(sRefer, nTrieda, n))
      n = 0;
    if (pAktivne)
      pAktivne->aKody.insert(kluc, n);
    return n;
  }

private:
  static inline thread_local TNajdeneKody* pAktivne = nullptr;
  QHash<std::pair<int, QString>, int> aKody;
};

int Najdi(const QString& sRefer, int nTrieda) { return TNajdeneKody::Najdi(sRefer, nTrieda); }

// The record whose external ID is the text, in table sTabulka of type sTyp; 0: none.
int PodlaExterneho(const char* sTabulka, const char* sTyp, const QString& sExterne) {
  // The type separates documents that share a table: ksz.pohladavky_hlavicka holds advance
  // invoices as Z and issued invoices as F. The order before LIMIT 1 makes the choice a definite
  // one when several records carry the same external ID.
  return SYS_ConnectionForm->SQLConnect
      .Value(QStringLiteral("SELECT h.cislo_subjektu FROM %1 h JOIN ksz.subjekty s ON s.cislo_subjektu = "
                            "h.cislo_subjektu WHERE h.externe_id = :e AND h.typ = :t ORDER BY s.refer, "
                            "h.cislo_subjektu LIMIT 1")
                 .arg(QLatin1String(sTabulka)),
             {{QStringLiteral("e"), sExterne}, {QStringLiteral("t"), QString::fromLatin1(sTyp)}})
      .toInt();
}

// Sets field sStlpec of ds from the element's text by the element's type.
void NastavPole(TSYS_DataSet& ds, const TPrvok& p, const QString& s) {
  TSYS_Field& pole = ds.FieldByName(QString::fromLatin1(p.sStlpec));
  const QString sElement = QString::fromLatin1(p.sElement);
  switch (p.nTyp) {
  case TTyp::Suma2:
  case TTyp::Suma4:
    pole.SetAsCurrency(CitajSumu(sElement, s));
    break;
  case TTyp::Datum:
    pole.SetValue(CitajDatum(sElement, s));
    break;
  case TTyp::Cele:
    pole.SetAsInteger(CitajCele(sElement, s));
    break;
  case TTyp::Kod:
    // A code that is not found is no error here: the column becomes NULL and the document goes on.
    // References that must exist therefore have no column in the lists and are checked in Doklad.
    if (const int n = Najdi(s, p.nTrieda); n > 0)
      pole.SetAsInteger(n);
    else
      pole.SetValue(QVariant());
    break;
  // With a width of 5, "  abcdef" is cut to "  abc" and stored as "abc", so leading blanks count
  // towards the width. A size of 0 or less means that nothing is cut.
  case TTyp::Text:
  case TTyp::Priznak:
    // A value is cut to its column's width, then trimmed.
    pole.SetAsString((pole.Size() > 0 ? s.left(pole.Size()) : s).trimmed());
    break;
  }
}

// Every element of the list with a column, from the element u; a line's (bRiadok)
// without the elements of its VAT record, which the record's own write reads.
void NastavPolia(TSYS_DataSet& ds, const QList<TPrvok>& aPrvky, const TUzol& u, bool bRiadok = false) {
  // Every element with a column must be present, or Prvok throws. The D_ test is for lines only,
  // as header elements such as D_DODANIA start the same way and have to be set. ZapisDPH leaves
  // bRiadok false, because there the D_ elements are the ones wanted.
  for (const TPrvok& p : aPrvky)
    if (p.sStlpec && !(bRiadok && QLatin1String(p.sElement).startsWith(QLatin1String("D_"))))
      NastavPole(ds, p, Prvok(u, p.sElement));
}

QStringList StlpceZoznamu(const QList<TPrvok>& aPrvky, const QStringList& aDalsie) {
  QStringList a;
  for (const TPrvok& p : aPrvky)
    if (p.sStlpec && !a.contains(QLatin1String(p.sStlpec)))
      a << QString::fromLatin1(p.sStlpec);
  for (const QString& s : aDalsie)
    if (!a.contains(s))
      a << s;
  return a;
}

// A line of an imported document as the kind's checks leave it, before the save.
struct TRiadok {
  const TUzol* pUzol = nullptr;
  int nSadzba = 0; // the VAT code: the line has a VAT record
  int nZaloha = 0; // the advance the line draws
};

// The document import of one kind: the file's working data and the steps of one
// document.
class TImport {
public:
  // d must stay declared before t: members are initialised in the order of their declaration, and
  // t refers into the description that d refers to. The presets are copied, the description is
  // only referred to.
  TImport(TDruh nDruh, int nZlozka, const TUCT_VymenaDokladov::TPredvolby& predvolby)
      : d(Popis(nDruh)), t(d.texty), nZlozka(nZlozka), predvolby(predvolby) {}

  void Subor(const QString& sSubor);

private:
  void Doklad(const TUzol& h);
  void KontrolaObdobia(const TUzol& p) const;
  int ZalohaNaCerpanie(const TUzol& p, const QString& sRefer, int nPartner, bool bDPH) const;
  int ZalohaDokladu(const TUzol& h, const QString& sRefer, int nPartner) const;
  void ZapisDPH(int nDoklad, const TUzol& p, bool bCerpanie);
  std::unique_ptr<TSYS_DokladZaznam> NovyDoklad() const;

  const TPopisDruhu& d;
  const TTexty& t;
  int nZlozka;
  TUCT_VymenaDokladov::TPredvolby predvolby;
  // Read once by Subor before the first document; KontrolaObdobia relies on both being set.
  QString sObdobie, sMesacny;
  // Made for the first document, reused by the others.
  std::unique_ptr<TSYS_DokladZaznam> pDoklad;
  std::unique_ptr<TUCT_SumaDPHZaznam> pDPH;
};

void TImport::KontrolaObdobia(const TUzol& p) const {
  // Takes the part of the period that matters to the payer: a monthly one compares the second and
  // third character, any other the first. From "205" that is "05" for the monthly payer and "2"
  // otherwise. The year must agree in both cases and is compared as text.
  const QString sMesiac = Prvok(p, "D_DPH_MESIAC"), sRok = Prvok(p, "D_DPH_ROK");
  const bool bMesacny = sMesacny == QLatin1String("A");
  const QString sCast = bMesacny ? sMesiac.mid(1, 2) : sMesiac.left(1);
  const QString sAktualna = bMesacny ? sObdobie.mid(1, 2) : sObdobie.left(1);
  if (sCast != sAktualna || sRok != SYS_Global->sRok)
    throw EKolmar(t.sObdobie + (bMesacny ? QStringLiteral(" (M") : QStringLiteral(" (Q")) + sCast +
                  QStringLiteral(" - ") + CitatHodnoty(sRok) +
                  QStringLiteral(") je iné ako aktuálne daňové obdobie účtovníctva !"));
}

// The received advance a drawing line of an issued invoice draws, locked, so that
// two imports never draw it from stale sums.
int TImport::ZalohaNaCerpanie(const TUzol& p, const QString& sRefer, int nPartner, bool bDPH) const {
  // The advance is searched by its content, as the file cannot tell its number in this database:
  // partner, pairing symbol, date, both amounts and currency must all be equal. rtrim takes the
  // trailing blanks off the stored symbol, trimmed those of the file's.
  QString sSql = QStringLiteral(
      "SELECT z.cislo_subjektu FROM ksz.zalohy z JOIN ksz.subjekty zs ON zs.cislo_subjektu = z.cislo_subjektu "
      "LEFT JOIN ksz.preddavky_hlavicka pred ON pred.cislo_subjektu = z.dan_doklad "
      "WHERE z.partner = :partner AND rtrim(z.parznak) = :parznak AND z.d_vystav = :vystav AND z.typ = 'I' "
      "AND z.suma = :suma AND z.suma_cm = :suma_cm AND z.mena = :mena");
  TSYS_Params params{{QStringLiteral("partner"), nPartner},
                     {QStringLiteral("parznak"), Prvok(p, "Z_PARZNAK").trimmed()},
                     {QStringLiteral("vystav"), CitajDatum(QStringLiteral("Z_D_VYSTAV"), Prvok(p, "Z_D_VYSTAV"))},
                     {QStringLiteral("suma"), QVariant::fromValue(CitajSumu(QStringLiteral("Z_SUMA"), Prvok(p, "Z_SUMA")))},
                     {QStringLiteral("suma_cm"),
                      QVariant::fromValue(CitajSumu(QStringLiteral("Z_SUMA_CM"), Prvok(p, "Z_SUMA_CM")))}};
  const int nMena = Najdi(Prvok(p, "Z_MENA_REFER"), nTriedaMeny);
  // An unknown currency is bound as NULL. In SQL a comparison with NULL is never true, so the
  // search finds nothing and the document is refused instead of drawing an advance in another
  // currency.
  params.Set(QStringLiteral("mena"), nMena > 0 ? QVariant(nMena) : QVariant(QMetaType(QMetaType::Int)));
  // A line with VAT must also agree in the advance's VAT amount, VAT code and tax document, the
  // last by its external ID. A tax document therefore has to be imported before the invoice that
  // draws its advance.
  if (bDPH) {
    const QString sSadzba = Prvok(p, "Z_SADZBA_REFER");
    const int nSadzba = Najdi(sSadzba, nTriedaDPH);
    if (nSadzba <= 0)
      throw EKolmar(QStringLiteral("Kód DPH \"%1\" nebolo možné nájsť v cieľovej databáze !").arg(CitatHodnoty(sSadzba)));
    sSql += QStringLiteral(" AND z.suma_dph = :suma_dph AND pred.externe_id = :dan_doklad AND z.sadzba = :sadzba");
    params.Set(QStringLiteral("suma_dph"),
               QVariant::fromValue(CitajSumu(QStringLiteral("Z_SUMA_DPH"), Prvok(p, "Z_SUMA_DPH"))));
    params.Set(QStringLiteral("dan_doklad"), Prvok(p, "Z_DAN_DOKLAD_REFER"));
    params.Set(QStringLiteral("sadzba"), nSadzba);
  }
  // The lock lasts until the document's transaction ends, and a second import of the same advance
  // waits here. OF z limits it to the advance: PostgreSQL refuses FOR UPDATE on the nullable side
  // of an outer join, and pred is joined that way.
  const int nZaloha =
      SYS_ConnectionForm->SQLConnect
          .Value(sSql + QStringLiteral(" ORDER BY zs.refer, z.cislo_subjektu LIMIT 1 FOR UPDATE OF z"), params)
          .toInt();
  if (nZaloha <= 0)
    throw EKolmar(QStringLiteral("Pre odberateľskú faktúru č. \"%1\" nebolo možné nájsť zálohu na čerpanie !")
                      .arg(CitatHodnoty(sRefer)));
  return nZaloha;
}

// The undrawn received advance without a tax document that an imported tax document
// belongs to, locked, so that one advance never gets two documents.
int TImport::ZalohaDokladu(const TUzol& h, const QString& sRefer, int nPartner) const {
  // Searches by content as ZalohaNaCerpanie does, but compares the advance's d_vystav with the
  // document's D_DODANIA and accepts only an advance without a tax document and with nothing drawn
  // in either currency. An empty D_DODANIA or an unknown currency becomes NULL and matches
  // nothing.
  const int nMena = Najdi(Prvok(h, "MENA_REFER"), nTriedaMeny);
  const int nZaloha =
      SYS_ConnectionForm->SQLConnect
          .Value(QStringLiteral(
                     "SELECT z.cislo_subjektu FROM ksz.zalohy z JOIN ksz.subjekty zs ON zs.cislo_subjektu = "
                     "z.cislo_subjektu WHERE z.partner = :partner AND rtrim(z.parznak) = :parznak AND "
                     "z.d_vystav = :dodania AND z.typ = 'I' AND coalesce(z.dan_doklad, 0) <= 0 AND z.suma = :suma "
                     "AND z.suma_cm = :suma_cm AND coalesce(z.suma_cerp, 0) <= 0 AND "
                     "coalesce(z.suma_cerp_cm, 0) <= 0 AND z.mena = :mena "
                     "ORDER BY zs.refer, z.cislo_subjektu LIMIT 1 FOR UPDATE OF z"),
                 {{QStringLiteral("partner"), nPartner},
                  {QStringLiteral("parznak"), Prvok(h, "PARZNAK").trimmed()},
                  {QStringLiteral("dodania"), CitajDatum(QStringLiteral("D_DODANIA"), Prvok(h, "D_DODANIA"))},
                  {QStringLiteral("suma"), QVariant::fromValue(CitajSumu(QStringLiteral("SUMA"), Prvok(h, "SUMA")))},
                  {QStringLiteral("suma_cm"), QVariant::fromValue(CitajSumu(QStringLiteral("SUMA_CM"), Prvok(h, "SUMA_CM")))},
                  {QStringLiteral("mena"), nMena > 0 ? QVariant(nMena) : QVariant(QMetaType(QMetaType::Int))}})
          .toInt();
  if (nZaloha <= 0)
    throw EKolmar(
        QStringLiteral("Pre daňový doklad č. \"%1\" nebolo možné nájsť nevyčerpanú zálohu !").arg(CitatHodnoty(sRefer)));
  return nZaloha;
}

// The VAT record of line p of document nDoklad: output VAT, its register row in the
// VAT records' folder, saved by its record.
void TImport::ZapisDPH(int nDoklad, const TUzol& p, bool bCerpanie) {
  // Made at the first line with VAT and reused by later lines and documents. FReset below starts a
  // new record each time, so fields have to be set after it, never before.
  if (!pDPH) {
    pDPH = std::make_unique<TUCT_SumaDPHZaznam>();
    pDPH->nCislo_triedy = nTriedaDPHZaznamu;
    pDPH->bBezVerzie = true;
    pDPH->Vytvor();
  }
  TUCT_SumaDPHZaznam& z = *pDPH;
  if (!z.FReset(nZlozkaDPH))
    throw EKolmar(QStringLiteral("Vytvorenie záznamu subjektu DPH nebolo úspešné !"));
  NastavPolia(z.Hlavicka, aDPHRiadku, p);
  // The export finds a VAT record by this pair of columns, so the line number is read from the
  // same RIADOK element that the line itself is filled from.
  z.Pole("PRV_DOKLAD").SetAsInteger(nDoklad);
  z.Pole("PRV_RIADOK").SetAsInteger(CitajCele(QStringLiteral("RIADOK"), Prvok(p, "RIADOK")));
  z.Pole("CERPANIE").SetAsString(bCerpanie ? QStringLiteral("A") : QStringLiteral("N"));
  z.Pole("STRANA").SetAsString(QStringLiteral("VYS"));
  if (!z.FUpdate(false))
    throw EKolmar(QStringLiteral("Vytvorenie záznamu subjektu DPH nebolo úspešné !"));
}

// The record the documents of the kind are written by: the kind's columns, nothing
// else, so that a new document has no value but the file's and the import's own.
std::unique_ptr<TSYS_DokladZaznam> TImport::NovyDoklad() const {
  auto z = std::make_unique<TSYS_DokladZaznam>();
  const bool bFaktury = d.nDruh == TDruh::Faktury, bDanove = d.nDruh == TDruh::DanoveDoklady;
  const QStringList aPevne{QStringLiteral("partner"), QStringLiteral("stav"), QStringLiteral("typ"),
                           QStringLiteral("externe_id")};
  QStringList aHlavicka = StlpceZoznamu(*d.pHlavicka, aPevne);
  // Columns that Doklad sets itself must be listed too, or the record would not have them. The
  // invoice's elements already name some of these, such as datum_kv and opravny, while the advance
  // invoice's do not; removeDuplicates settles the overlap.
  if (bDanove)
    aHlavicka << QStringLiteral("zaloha") << QStringLiteral("zal_faktura") << QStringLiteral("povodna_faktura");
  else
    aHlavicka << QStringLiteral("neuhr_suma") << QStringLiteral("neuhr_suma_cm") << QStringLiteral("uhrada_dph")
              << QStringLiteral("uhrada_dph_cm") << QStringLiteral("datum_kv") << QStringLiteral("opravny")
              << QStringLiteral("dodatocne_kv") << QStringLiteral("dph_po_platbe") << QStringLiteral("zaloha_suma")
              << QStringLiteral("zaloha_suma_cm") << QStringLiteral("povodna_faktura");
  aHlavicka.removeDuplicates();
  z->Popis = TSYS_ZaznamPopis::Hlavicka(QString::fromLatin1(d.sHlavicka)).Stlpce(aHlavicka);
  QStringList aRiadok = StlpceZoznamu(*d.pRiadok, {});
  // The line's number is every line's own column.
  aRiadok.removeAll(QStringLiteral("riadok"));
  // In the file the VAT values are part of the line, but in the database they belong to
  // ksz.suma_dph, so datum, zaklad, dph and the others must not be asked of the line's table.
  for (const TPrvok& p : aDPHRiadku)
    aRiadok.removeAll(QString::fromLatin1(p.sStlpec));
  if (bDanove || bFaktury)
    aRiadok << QStringLiteral("sadzba");
  if (bFaktury)
    aRiadok << QStringLiteral("zaloha") << QStringLiteral("zal_suma") << QStringLiteral("zal_rozdiel")
            << QStringLiteral("ucet") << QStringLiteral("utvar") << QStringLiteral("okruh");
  z->PopisPolozky = TSYS_ZaznamPopis::Riadky(QString::fromLatin1(d.sPolozky)).Stlpce(aRiadok);
  z->nCislo_triedy = GetTriedaZlozky(nZlozka);
  z->bBezVerzie = true;
  // Numbered by its save: nobody sees a proposed code.
  z->bCisloPriUlozeni = true;
  z->Vytvor();
  return z;
}

// Imports one document inside the transaction Subor opens; a throw ends this document and Subor
// goes on to the next. The order matters: the duplicate and the year are checked first, then the
// partner and the references are resolved, the header and lines are filled, and FUpdate saves
// them. Only then do the VAT records and the advance's link have a document number to point to.
void TImport::Doklad(const TUzol& h) {
  const QString& sRefer = Prvok(h, "REFER");
  // A value of the file is quoted cut, as every message of the import quotes one.
  const QString sCitat = CitatHodnoty(sRefer);
  SYS_Error->SetInfo(t.sDoklad.arg(sCitat));
  const bool bFaktury = d.nDruh == TDruh::Faktury, bDanove = d.nDruh == TDruh::DanoveDoklady;

  if (!pDoklad)
    pDoklad = NovyDoklad();
  TSYS_DokladZaznam* z = pDoklad.get();

  // The external ID must fit its column whole: a cut one would name another document.
  if (!z->FReset(nZlozka))
    throw EAbort();
  const int nSirka = z->Pole("EXTERNE_ID").Size();
  if (nSirka > 0 && sRefer.size() > nSirka)
    throw EKolmar(QStringLiteral("Externé ID \"%1\" je dlhšie ako %2 znakov !").arg(sCitat).arg(nSirka));
  // Two imports of one document wait for each other here, so the second sees the
  // first's document: its look-up is a statement of its own, whose snapshot is taken
  // after the lock was granted (the lock travels in the look-up's trip).
  SYS_ConnectionForm->SQLConnect.ExecLater(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(:t || '|' || :e))"),
                                      {{QStringLiteral("t"), QString::fromLatin1(d.sHlavicka)},
                                       {QStringLiteral("e"), sRefer}});
  // Asked without the type, unlike PodlaExterneho: advance invoices and issued invoices share a
  // header table, so an external ID used by one kind also refuses a document of the other.
  const QString sUz = SYS_ConnectionForm->SQLConnect
                          .Value(QStringLiteral("SELECT s.refer FROM %1 h JOIN ksz.subjekty s ON s.cislo_subjektu = "
                                                "h.cislo_subjektu WHERE h.externe_id = :e LIMIT 1")
                                     .arg(QLatin1String(d.sHlavicka)),
                                 {{QStringLiteral("e"), sRefer}})
                          .toString();
  if (!sUz.isEmpty())
    throw EKolmar(t.sUzImportovany.arg(sCitat, sUz));
  // The case date decides the year, so it must be a date of the file's form: its
  // first four characters alone would name a "year" of any text.
  const QVariant vVyhotovenie = CitajDatum(QStringLiteral("D_VYHOTOVENIA"), Prvok(h, "D_VYHOTOVENIA"));
  if (vVyhotovenie.isNull())
    throw EKolmar(Chyba("Hodnota \"%2\" prvku %1 nie je dátum v tvare rrrr-mm-dd !", QStringLiteral("D_VYHOTOVENIA"),
                        QString()));
  const QString sRokDokladu = QString::number(vVyhotovenie.toDate().year());
  if (sRokDokladu != SYS_Global->sRok)
    throw EKolmar(t.sInyRok.arg(sRokDokladu, SYS_Global->sRok));

  QList<TPartnerElement> aPartneri;
  // The blocks are handed to ImportPartner together, each as pairs of element name and text. Where
  // a block repeats an element, the first occurrence counts.
  for (const TUzol* p : h.Vsetky(QStringLiteral("PARTNER"))) {
    TPartnerElement e;
    for (const TUzol& u : p->aDeti)
      if (!e.contains(u.sMeno))
        e.insert(u.sMeno, u.sText);
    aPartneri << e;
  }
  const int nPartner = ImportPartner(aPartneri);
  if (nPartner < 1)
    throw EKolmar(QStringLiteral("Import obchodného partnera bol neúspešný !"));

  // The kind's references found before the document is numbered.
  int nPovodna = 0, nZaloha = 0, nZalFaktura = 0;
  if (bFaktury || bDanove) {
    const QString sPovodna = Prvok(h, "POVODNA_FAKTURA_REFER");
    if (!sPovodna.trimmed().isEmpty()) {
      nPovodna = PodlaExterneho(d.sHlavicka, bFaktury ? "F" : "I", sPovodna);
      if (nPovodna <= 0)
        throw EKolmar(QStringLiteral("Pre %1 č. \"%2\" nebolo možné nájsť pôvodnú faktúru pre KV DPH !")
                          .arg(t.sNazovDokladu, sCitat));
    }
  }
  // The advance is obligatory and stays locked until the transaction ends. The advance invoice is
  // optional: an empty ZAL_FAKTURA_REFER leaves the link NULL, while a filled one that finds
  // nothing refuses the document.
  if (bDanove) {
    nZaloha = ZalohaDokladu(h, sRefer, nPartner);
    const QString sZalFaktura = Prvok(h, "ZAL_FAKTURA_REFER");
    if (!sZalFaktura.trimmed().isEmpty()) {
      nZalFaktura = PodlaExterneho("ksz.pohladavky_hlavicka", "Z", sZalFaktura);
      if (nZalFaktura <= 0)
        throw EKolmar(
            QStringLiteral("Pre daňový doklad č. \"%1\" nebolo možné nájsť zálohovú faktúru !").arg(sCitat));
    }
  }

  // The header with the file's values.
  NastavPolia(z->Hlavicka, *d.pHlavicka, h);
  // Set by hand because the list gives NAZOV no column: the export reads it from the register row,
  // not from the kind's header table. It is cut and trimmed as NastavPole does with a text.
  const QString& sNazov = Prvok(h, "NAZOV");
  const int nNazov = z->Pole("NAZOV").Size();
  z->Pole("NAZOV").SetAsString((nNazov > 0 ? sNazov.left(nNazov) : sNazov).trimmed());
  z->Pole("PARTNER").SetAsInteger(nPartner);
  z->Pole("STAV").SetAsString(QStringLiteral("Z"));
  // Stored neither cut nor trimmed, since the duplicate check and PodlaExterneho compare it for
  // equality.
  z->Pole("EXTERNE_ID").SetAsString(sRefer);
  if (bDanove) {
    z->Pole("TYP").SetAsString(QStringLiteral("I"));
    z->Pole("ZALOHA").SetAsInteger(nZaloha);
    z->Pole("ZAL_FAKTURA").SetValue(nZalFaktura > 0 ? QVariant(nZalFaktura) : QVariant());
    z->Pole("POVODNA_FAKTURA").SetValue(nPovodna > 0 ? QVariant(nPovodna) : QVariant());
  } else {
    // An imported document starts unpaid and with no VAT covered: an issued invoice owes SUMA, an
    // advance invoice FAKT_SUMA. The amounts are read back from the fields, so NastavPolia must
    // have run before. For an issued invoice NEUHR_SUMA is corrected once more after its lines are
    // read.
    const char* sNeuhr = bFaktury ? "SUMA" : "FAKT_SUMA";
    z->Pole("TYP").SetAsString(bFaktury ? QStringLiteral("F") : QStringLiteral("Z"));
    z->Pole("NEUHR_SUMA").SetAsCurrency(z->Pole(sNeuhr).AsCurrency());
    z->Pole("NEUHR_SUMA_CM").SetAsCurrency(z->Pole(bFaktury ? "SUMA_CM" : "FAKT_SUMA_CM").AsCurrency());
    z->Pole("UHRADA_DPH").SetAsCurrency(Currency());
    z->Pole("UHRADA_DPH_CM").SetAsCurrency(Currency());
    if (bFaktury) {
      z->Pole("POVODNA_FAKTURA").SetValue(nPovodna > 0 ? QVariant(nPovodna) : QVariant());
    } else {
      // The elements of an advance invoice name none of these columns, so they get their values
      // here. DATUM_KV follows D_DODANIA, which NastavPolia has already set.
      z->Pole("DATUM_KV").SetValue(z->Pole("D_DODANIA").Value());
      for (const char* s : {"OPRAVNY", "DODATOCNE_KV", "DPH_PO_PLATBE"})
        z->Pole(s).SetAsString(QStringLiteral("N"));
      z->Pole("ZALOHA_SUMA").SetAsCurrency(Currency());
      z->Pole("ZALOHA_SUMA_CM").SetAsCurrency(Currency());
    }
  }

  // The lines, checked and looked up before anything is written.
  const QList<const TUzol*> aPolozky = h.Vsetky(QStringLiteral("POLOZKA"));
  if (bDanove && aPolozky.isEmpty())
    throw EKolmar(QStringLiteral("Import musí povinne obsahovať položky daňového dokladu !"));
  QList<TRiadok> aRiadky;
  Currency nRozdiel;
  for (const TUzol* p : aPolozky) {
    TRiadok r{p};
    if (bFaktury || bDanove) {
      const QString& sSadzba = Prvok(*p, "SADZBA_REFER");
      // A line of an issued invoice may have no VAT code; it then skips the period check and gets
      // no VAT record. A line of a tax document may not: for an empty code Najdi returns 0 and the
      // document is refused.
      if (bDanove || !sSadzba.trimmed().isEmpty()) {
        KontrolaObdobia(*p);
        r.nSadzba = Najdi(sSadzba, nTriedaDPH);
        if (r.nSadzba <= 0)
          throw EKolmar(QStringLiteral("Kód DPH \"%1\" nebolo možné nájsť v cieľovej databáze !").arg(CitatHodnoty(sSadzba)));
      }
    }
    if (bFaktury) {
      const Currency nZalRozdiel = CitajSumu(QStringLiteral("ZAL_ROZDIEL"), Prvok(*p, "ZAL_ROZDIEL"));
      nRozdiel += nZalRozdiel;
      // A filled Z_PARZNAK marks a line that draws an advance. The VAT code has to be looked up
      // before this, as it decides whether the search compares the advance's VAT data too.
      if (!Prvok(*p, "Z_PARZNAK").trimmed().isEmpty())
        r.nZaloha = ZalohaNaCerpanie(*p, sRefer, nPartner, r.nSadzba > 0);
    }
    aRiadky << r;
  }
  // The differences of all lines come off the unpaid sum in the main currency: with SUMA 120.00
  // and differences of 0.05 and -0.02, 119.97 is left to pay. NEUHR_SUMA_CM keeps the whole
  // SUMA_CM.
  if (bFaktury)
    z->Pole("NEUHR_SUMA").SetAsCurrency(z->Pole("NEUHR_SUMA").AsCurrency() - nRozdiel);

  for (const TRiadok& r : aRiadky) {
    if (!z->FResetPolozka())
      throw EAbort();
    NastavPolia(z->Polozka, *d.pRiadok, *r.pUzol, true);
    if (bFaktury || bDanove)
      z->Polozka.FieldByName(QStringLiteral("SADZBA")).SetValue(r.nSadzba > 0 ? QVariant(r.nSadzba) : QVariant());
    if (bFaktury) {
      const auto nastav = [&](const char* sPole, int n) {
        z->Polozka.FieldByName(QString::fromLatin1(sPole)).SetValue(n > 0 ? QVariant(n) : QVariant());
      };
      // A drawing line points to its advance and takes the drawn sums from the file; any other
      // line gets the presets instead. nastav turns 0 into NULL, so a preset that was not chosen
      // leaves its column empty.
      if (r.nZaloha > 0) {
        nastav("ZALOHA", r.nZaloha);
        z->Polozka.FieldByName(QStringLiteral("ZAL_SUMA"))
            .SetAsCurrency(CitajSumu(QStringLiteral("ZAL_SUMA"), Prvok(*r.pUzol, "ZAL_SUMA")));
        const Currency nZalRozdiel = CitajSumu(QStringLiteral("ZAL_ROZDIEL"), Prvok(*r.pUzol, "ZAL_ROZDIEL"));
        if (nZalRozdiel != Currency())
          z->Polozka.FieldByName(QStringLiteral("ZAL_ROZDIEL")).SetAsCurrency(nZalRozdiel);
      } else {
        nastav("UCET", predvolby.nUcet);
        nastav("UTVAR", predvolby.nUtvar);
        nastav("OKRUH", predvolby.nOkruh);
      }
    }
    if (!z->PostPolozka())
      throw EAbort();
  }
  // The register numbers of the document and of its VAT records in one trip.
  SYS_ConnectionForm->RezervujCisla(
      1 + int(std::count_if(aRiadky.begin(), aRiadky.end(), [](const TRiadok& r) { return r.nSadzba > 0; })));
  // This save gives the document the number that its VAT records and the advance's link need, so
  // it must come before them. For three lines, two of them with VAT, the call above has asked for
  // 1 + 2 = 3 numbers.
  if (!z->FUpdate(false))
    throw EKolmar(QStringLiteral("Vytvorenie záznamu subjektu nebolo úspešné !"));
  const int nDoklad = z->nCislo_subjektu;

  // What goes with the lines: their VAT records, the advances drawn, the advance linked.
  int nPoslednaSadzba = 0;
  for (const TRiadok& r : aRiadky) {
    if (r.nSadzba > 0) {
      ZapisDPH(nDoklad, *r.pUzol, r.nZaloha > 0);
      // Each line with VAT replaces the code of the one before, so the last one's goes to the
      // advance. Only the link of a tax document below uses it.
      nPoslednaSadzba = r.nSadzba;
    }
    if (r.nZaloha > 0) {
      const Currency nDPH = r.nSadzba > 0 ? CitajSumu(QStringLiteral("D_DPH"), Prvok(*r.pUzol, "D_DPH")) : Currency();
      // The sums are subtracted, so a drawing line with negative amounts raises what is drawn: a
      // ZAL_SUMA of -100.00 takes suma_cerp from 0 to 100.00. The file has no ZAL_SUMA in the
      // document's currency, hence the line's own SUMA_R_CM. ZalohaNaCerpanie has locked the row,
      // so no other transaction changes it in between.
      SYS_ConnectionForm->SQLConnect.Exec(
          QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = coalesce(suma_cerp, 0) - :suma, "
                         "suma_cerp_cm = coalesce(suma_cerp_cm, 0) - :suma_cm, "
                         "suma_dph_cerp = coalesce(suma_dph_cerp, 0) - :dph WHERE cislo_subjektu = :z"),
          {{QStringLiteral("suma"), QVariant::fromValue(CitajSumu(QStringLiteral("ZAL_SUMA"), Prvok(*r.pUzol, "ZAL_SUMA")))},
           {QStringLiteral("suma_cm"),
            QVariant::fromValue(CitajSumu(QStringLiteral("SUMA_R_CM"), Prvok(*r.pUzol, "SUMA_R_CM")))},
           {QStringLiteral("dph"), QVariant::fromValue(nDPH)},
           {QStringLiteral("z"), r.nZaloha}});
    }
  }
  // Comes after the save because it needs the document's number. ZalohaDokladu accepts only an
  // advance without a tax document, so once linked the advance serves no second one.
  if (bDanove && !SetDanDokladZalohy(nZaloha, nDoklad, nPoslednaSadzba))
    throw EAbort();
  SYS_Error->SetInfo(t.sUspech);
}

void Priebeh(const QString& sText, int nPozicia) {
  if (!SYS_TeplomerForm)
    return;
  SYS_TeplomerForm->SetCaption(sText);
  SYS_TeplomerForm->SetPosition(nPozicia);
}

// A problem with the file as a whole throws and ends the run, while a problem with one document
// counts against that document alone. Both handlers at the end report and do not throw again, so
// the progress window opened here also gets its EndProgress after a failure.
void TImport::Subor(const QString& sSuborIn) {
  const QString sSubor = QString(sSuborIn).remove(u'"');
  SYS_Error->SetInfo(t.sZahajenie);
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->BeginProgress();
  Priebeh(t.sTeplomer, 1);
  try {
    sObdobie = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie);
    sMesacny = SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca);
    bool bOk = false;
    // The import runs only while KROK reads as the number 1; an empty or non-numeric value is
    // refused in the same way as any other step.
    const int nKrok = SYS_Global->GetUzavVar(QStringLiteral("KROK")).toInt(&bOk);
    if (!bOk || nKrok != 1)
      throw TStop{t.sUzavierka};
    QFile f(sSubor);
    if (!QFileInfo(sSubor).isFile() || !f.open(QIODevice::ReadOnly))
      throw TStop{QStringLiteral("Súbor \"%1\" neexistuje, import bude prerušený !").arg(sSubor)};
    const QString sStruktura = QStringLiteral("Súbor \"") + sSubor + t.sStruktura;
    TUzol koren;
    // Only TDTD is turned into the message about the structure. Any other exception from the
    // reading goes to the last handler, which reports that exception's own text.
    try {
      koren = TUzol::Citaj(f.readAll(), sSubor);
    } catch (const TUzol::TDTD&) {
      throw TStop{sStruktura};
    }
    const TUzol* pKoren = koren.Prve(QStringLiteral("KOLMARX"));
    // koren stands above the file's outermost element, so it must have exactly one child, and that
    // child must be KOLMARX.
    if (!pKoren || koren.aDeti.size() != 1)
      throw TStop{sStruktura};
    const TUzol* pFirma = pKoren->Prve(QStringLiteral("FIRMA"));
    if (!pFirma)
      throw TStop{QStringLiteral("Súbor \"%1\" neobsahuje údaje firmy (prvok FIRMA), import bude prerušený !")
                      .arg(sSubor)};
    if (!JeFirma(*pFirma))
      throw TStop{t.sInaFirma};
    const TUzol* pZbierka = pKoren->Prve(QString::fromLatin1(d.sZbierka));
    if (!pZbierka)
      throw TStop{sStruktura};
    const QList<const TUzol*> aDoklady = pZbierka->Vsetky(QStringLiteral("HLAVICKA"));
    const int n = int(aDoklady.size());
    if (n == 0)
      throw TStop{t.sZiadne.arg(sSubor)};
    int nImportovane = 0;
    for (int k = 1; k <= n; ++k) {
      // The position is a percentage: the second of three documents gives 100 / 3 * 2 = 66.67,
      // shown as 67, and the last one gives 100.
      Priebeh(t.sPriebeh.arg(k).arg(n), int(RoundHalfUp(100.0 / n * k)));
      // One transaction for each document: a refused one loses its own writes, and those imported
      // before it stay. The advisory lock and the row locks taken in Doklad end with it as well.
      if (SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                               [&] { Doklad(*aDoklady[k - 1]); }))
        ++nImportovane;
      else
        SYS_Error->SetFail(t.sNeuspech);
    }
    // The file succeeded only by what came in: refusals alone are no import.
    if (nImportovane == 0)
      SYS_Error->SetFail(t.sImportNeuspech);
    else
      SYS_Error->SetInfo(t.sSuborUspech.arg(sSubor));
  } catch (const TStop& stop) {
    SYS_Error->SetFail(stop.sText);
    SYS_Error->SetFail(t.sImportNeuspech);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    SYS_Error->SetFail(t.sImportNeuspech);
  }
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
}

} // namespace

// Reads headers and lines by two queries and brings them together in memory by the document's
// number. The documents come out in the order of their codes, not in that of aDoklady, and a
// number without a header row is left out.
QByteArray TUCT_VymenaDokladov::Export(TDruh nDruh, const QList<int>& aDoklady) {
  const TPopisDruhu& d = Popis(nDruh);
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const QString sZoznam = IntArrayToSQLList(aDoklady);
  const TSYS_Result rH = c.Exec(QStringLiteral("SELECT h.cislo_subjektu, ") + ZoznamStlpcov(*d.pHlavicka, true) +
                                d.sOdHlavicky + QStringLiteral(" WHERE h.cislo_subjektu IN ") + sZoznam +
                                QStringLiteral(" ORDER BY s.refer, h.cislo_subjektu"));
  const TSYS_Result rP = c.Exec(QStringLiteral("SELECT p.cislo_subjektu, ") + ZoznamStlpcov(*d.pRiadok, false) +
                                d.sOdRiadkov + QStringLiteral(" WHERE p.cislo_subjektu IN ") + sZoznam +
                                QStringLiteral(" ORDER BY p.cislo_subjektu, p.riadok"));
  // Holds the row indexes of the lines under their document's number. The query sorts by document
  // and line, so each list is already in line order; a document without lines gets an empty list
  // and no POLOZKA.
  QHash<int, QList<int>> aRiadkyDokladu;
  for (int i = 0; i < rP.RowCount(); ++i)
    aRiadkyDokladu[rP.AsInteger(i, 0)] << i;

  TSYS_XmlRiadky x(false, QStringLiteral("  "), QStringLiteral("KOLMARX"), {});
  const auto prvok = [&](const char* sElement, const QString& sHodnota) {
    x.Riadok(sOdsadenie3 + u'<' + QLatin1String(sElement) + u'>' + HodnotaSuboru(sHodnota) +
             QStringLiteral("</") + QLatin1String(sElement) + u'>');
  };
  x.Hlbka(1).Zaciatok(QStringLiteral("FIRMA"));
  for (const char* s : {"ICO", "DIC", "ICDPH"})
    x.Riadok(QStringLiteral("    <%1>%2</%1>")
                 .arg(QLatin1String(s), HodnotaSuboru(CisloFirmy(QLatin1String(s), d.bFirmaBezMedzier))));
  x.Koniec(QStringLiteral("FIRMA")).Zaciatok(QLatin1String(d.sZbierka));
  // Column 0 is the document's number and the header's elements follow, so the partner starts
  // right behind them: a tax document has 26 header elements, which makes it column 27.
  const int nPartnerPrvy = int(d.pHlavicka->size()) + 1;
  for (int i = 0; i < rH.RowCount(); ++i) {
    x.Zaciatok(QStringLiteral("HLAVICKA"));
    for (int j = 0; j < d.pHlavicka->size(); ++j) {
      const TPrvok& p = (*d.pHlavicka)[j];
      if (qstrcmp(p.sElement, d.sPartnerPred) == 0) {
        x.Hlbka(3).Zaciatok(QStringLiteral("PARTNER"));
        for (int k = 0; k < aPartner.size(); ++k) {
          const QString s = rH.IsNull(i, nPartnerPrvy + k) ? QString() : rH.AsString(i, nPartnerPrvy + k);
          x.Riadok(sOdsadenie4 + u'<' + QLatin1String(aPartner[k].first) + u'>' +
                   HodnotaSuboru(k == 0 ? s : s.trimmed()) + QStringLiteral("</") +
                   QLatin1String(aPartner[k].first) + u'>');
        }
        x.Koniec(QStringLiteral("PARTNER"));
      }
      prvok(p.sElement, ExportHodnota(rH, i, j + 1, p.nTyp));
    }
    for (int r : aRiadkyDokladu.value(rH.AsInteger(i, 0))) {
      x.Hlbka(3).Zaciatok(QStringLiteral("POLOZKA"));
      for (int j = 0; j < d.pRiadok->size(); ++j) {
        const TPrvok& p = (*d.pRiadok)[j];
        x.Riadok(sOdsadenie4 + u'<' + QLatin1String(p.sElement) + u'>' +
                 HodnotaSuboru(ExportHodnota(rP, r, j + 1, p.nTyp)) + QStringLiteral("</") +
                 QLatin1String(p.sElement) + u'>');
      }
      x.Koniec(QStringLiteral("POLOZKA"));
    }
    x.Hlbka(3).Koniec(QStringLiteral("HLAVICKA"));
  }
  x.Hlbka(2).Koniec(QLatin1String(d.sZbierka));
  return (x.Riadky().join(sCrLf) + sCrLf).toUtf8();
}

bool TUCT_VymenaDokladov::ExportDoSuboru(TDruh nDruh, const QList<int>& aDoklady, QString& sSubor) {
  const TTexty& t = Popis(nDruh).texty;
  TSYS_WaitCursor cursor;
  SYS_Error->SetInfo(t.sExportZahajenie);
  // The file is written inside the function that runs in the transaction, so a failed write ends
  // like a failed query: false comes back, and sExportNeuspech is reported.
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                                        [&] { WriteRawFile(sSubor, Export(nDruh, aDoklady)); });
  if (!bOk) {
    SYS_Error->SetFail(t.sExportNeuspech);
    return false;
  }
  SYS_Error->SetInfo(t.sExportUspech.arg(sSubor));
  return true;
}

void TUCT_VymenaDokladov::Import(TDruh nDruh, const QString& sSubor, int nZlozka, const TPredvolby& predvolby) {
  TSYS_WaitCursor cursor;
  const TNajdeneKody kody;
  TImport(nDruh, nZlozka, predvolby).Subor(sSubor);
}

void TUCT_VymenaDokladov::Spusti(TSYS_PrehladGridForm& prehlad, TDruh nDruh) {
  TFNC_ParamForm& dialog = *prehlad.frmParam;
  dialog.bShowNoError = true;
  const auto* pVolba = dynamic_cast<const TDialog*>(&dialog);
  QString sSubor = pVolba ? pVolba->Subor() : QString();
  if (pVolba && pVolba->JeImport()) {
    TPredvolby predvolby;
    // Only issued invoices in books where IsPU holds take the presets; in other cases the three
    // fields are not read, so the dialog need not have them.
    if (nDruh == TDruh::Faktury && SYS_Global->IsPU()) {
      const auto cislo = [&](const char* s) { return dialog.tblParams.FieldByName(QLatin1String(s)).AsInteger(); };
      predvolby = {cislo("UCET"), cislo("UTVAR"), cislo("OKRUH")};
    }
    Import(nDruh, sSubor, prehlad.nZlozkaG, predvolby);
    return;
  }
  QList<int> aDoklady;
  for (int n : prehlad.aSubjekty)
    if (n > 0)
      aDoklady << n;
  ExportDoSuboru(nDruh, aDoklady, sSubor);
}
