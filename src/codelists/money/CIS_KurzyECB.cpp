/*
 * Brings a published list of euro rates into ksz.kurzovy_listok. Importuj obtains the file and has
 * Citaj parse it before any transaction is open, then runs Zapis inside one. Zapis skips rates of
 * unregistered currencies and of days already covered, checks the rest and passes them to
 * ZapisDavku in batches. Skipped rates are at most warnings, while a real failure travels as an
 * exception that ends the whole run.
 */
#include "codelists/money/CIS_KurzyECB.h"

#include "codelists/money/CIS_KurzZaznam.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/files/SYS_Download.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_CislovanieDavky.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// The envelope of the central bank's files and the vocabulary of their rates.
const QString sGesmesNamespace = QStringLiteral("http://www.gesmes.org/xml/2002-08-01");
const QString sEcbNamespace = QStringLiteral("http://www.ecb.int/vocabulary/2002-08-01/eurofxref");
const QString sChybaImportu = QStringLiteral("Chyba pri importe kurzového lístku, chybové hlásenie: \r\r");
// The folder given to the register rows of the rates, and the one whose numbering Zapis loads;
// both uses must agree.
constexpr int nZlozkaKurzov = 16;
// Rates written by one statement: a complete history for a few currencies takes a
// handful of statements instead of one record save per rate.
constexpr qsizetype nDavka = 5000;

// A currency code as codes are compared: letter case and trailing blanks ignored.
QString Kluc(const QString& sMena) {
  // Only trailing blanks are cut: "Usd " becomes "usd", while a leading blank still makes a
  // different code.
  qsizetype n = sMena.size();
  while (n > 0 && sMena.at(n - 1).isSpace())
    --n;
  return sMena.left(n).toLower();
}

// A rate that has passed the checks of Zapis, its currency code already replaced by the currency's
// record number.
struct TNovy {
  int nMena;
  QDate dDen;
  Currency nKurz;
};

// The new rates with their register rows, in one statement; nOd is the number of
// rates written before them in this run.
void ZapisDavku(TSYS_Connection& c, const QList<TNovy>& aNove, qsizetype nOd, const TSYS_CislovanieDavky& cislovanie,
                int nRok, int nUzivatel, const QDateTime& dTeraz) {
  // Three parallel lists: the same position in each belongs to the same rate, which is what the
  // unnest below relies on.
  QStringList aMeny, aDni, aKurzy;
  for (const TNovy& n : aNove) {
    aMeny << QString::number(n.nMena);
    aDni << n.dDen.toString(Qt::ISODate);
    aKurzy << n.nKurz.ToNumeric();
  }
  // The first part inserts one register row per rate and returns the new record numbers, which the
  // second ranks from 1. The unnested rates are numbered from 1 as well, and equal ranks are
  // joined: returned numbers 501, 502 and 503 go to the first, second and third rate. Because
  // :pocet is the length of the lists, every rate finds its register row and no register row is
  // left without a rate.
  c.Exec(QStringLiteral(
             "WITH s AS (INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
             "           SELECT :rok, ") + TSYS_CislovanieDavky::KodSql(QStringLiteral("i")) + QStringLiteral(
             ", '', :zlozka, :teraz, :teraz, :uzivatel, :uzivatel "
             "             FROM generate_series(0, :pocet - 1) AS i ORDER BY i RETURNING cislo_subjektu), "
             "     r AS (SELECT cislo_subjektu, row_number() OVER (ORDER BY cislo_subjektu) AS poradie FROM s) "
             "INSERT INTO ksz.kurzovy_listok (cislo_subjektu, mena, datum_kurzu, kurz) "
             "SELECT r.cislo_subjektu, k.mena, k.datum, k.kurz "
             "  FROM unnest(CAST(:meny AS integer[]), CAST(:dni AS date[]), CAST(:kurzy AS numeric[])) "
             "       WITH ORDINALITY AS k(mena, datum, kurz, poradie) "
             "  JOIN r ON r.poradie = k.poradie"),
         {{QStringLiteral("rok"), nRok}, {QStringLiteral("cislovat"), cislovanie.bCislovat},
          {QStringLiteral("predpona"), cislovanie.sPredpona}, {QStringLiteral("prvy"), cislovanie.nPrvy + nOd},
          {QStringLiteral("sirka"), cislovanie.nSirka}, {QStringLiteral("zlozka"), nZlozkaKurzov},
          {QStringLiteral("teraz"), dTeraz}, {QStringLiteral("uzivatel"), nUzivatel},
          {QStringLiteral("pocet"), int(aNove.size())}, {QStringLiteral("meny"), ArrayLiteral(aMeny)},
          {QStringLiteral("dni"), ArrayLiteral(aDni)}, {QStringLiteral("kurzy"), ArrayLiteral(aKurzy)}});
}

} // namespace

QList<TCIS_KurzyECB::TKurz> TCIS_KurzyECB::Citaj(const QString& sSubor) {
  QFile file(sSubor);
  if (!file.exists())
    throw EKolmar(QStringLiteral("Súbor \"%1\" neexistuje !").arg(sSubor));
  if (!file.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá otvoriť !").arg(sSubor));
  QXmlStreamReader xml(&file);
  // Only the central bank's own list is read: an element of another vocabulary that
  // looks like it would put rates of somebody else's list into the client's books.
  const auto cudzi = [&](const QString& sPrvok) {
    // Reads the name, namespace and line from the reader's current position, so it has to be
    // called while the reader still stands on the refused element. It only builds the exception;
    // the caller throws it.
    return EKolmar(QStringLiteral("Súbor \"%1\" nie je kurzový lístok ECB: %2 \"%3\" v mennom priestore \"%4\" "
                                  "(riadok %5) !")
                       .arg(sSubor, sPrvok, xml.qualifiedName().toString(), xml.namespaceUri().toString(),
                            QString::number(xml.lineNumber())));
  };
  // Compares the namespace alone. The element names of days and rates are not examined, their
  // place in the tree decides what they are.
  const auto overKurzy = [&] {
    if (xml.namespaceUri() != sEcbNamespace)
      throw cudzi(QStringLiteral("prvok"));
  };
  QList<TKurz> aKurzy;
  // False here means that no root element was found; the code then falls through to the check at
  // the end, which sees the reader's error.
  if (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("Envelope") || xml.namespaceUri() != sGesmesNamespace)
      throw cudzi(QStringLiteral("koreňový prvok"));
    while (xml.readNextStartElement()) {
      // The qualified name includes a prefix, so only an unprefixed "Cube" is taken. Other
      // children of the root are skipped whole, which moves the reader on to their next sibling.
      if (xml.qualifiedName() != QLatin1String("Cube")) {
        xml.skipCurrentElement();
        continue;
      }
      overKurzy();
      // readNextStartElement returns false at the end of the enclosing element, so each nested
      // loop stays at its own depth: days here, rates in the loop inside.
      while (xml.readNextStartElement()) {
        overKurzy();
        const QString sDen = xml.attributes().value(QLatin1String("time")).toString();
        const QDate dDen = QDate::fromString(sDen, QStringLiteral("yyyy-MM-dd"));
        // A missing "time" attribute gives an empty text, which is no valid date either and is
        // refused the same way.
        if (!dDen.isValid())
          throw EKolmar(QStringLiteral("Neplatný dátum kurzového lístku \"%1\" v súbore \"%2\" (riadok %3) !")
                            .arg(sDen, sSubor, QString::number(xml.lineNumber())));
        while (xml.readNextStartElement()) {
          overKurzy();
          // The rate stays text at this point. Zapis parses it only once the rate is known to be
          // new, so an unreadable number of a currency nobody registered does not stop the import.
          aKurzy.append({dDen, xml.attributes().value(QLatin1String("currency")).toString(),
                         xml.attributes().value(QLatin1String("rate")).toString()});
          // Moves to the end of the rate's element; without it the loop would descend into the
          // element instead of going on to the next rate.
          xml.skipCurrentElement();
        }
      }
    }
  }
  // The loops above end alike on a closing tag and on broken XML. Reading on to the end also
  // brings out errors behind the last rate, so a damaged file is refused before its rates are
  // returned.
  while (!xml.atEnd())
    xml.readNext();
  CheckXmlFile(xml, sSubor);
  return aKurzy;
}

QString TCIS_KurzyECB::Adresa(TZdroj zdroj) {
  // The settings are opened on each call, so a changed address applies from the next run.
  const TIniFile ini(SYS_Global->IniPath());
  switch (zdroj) {
  case TZdroj::Denny: return ini.ReadString(Ini::System, Ini::KurzECBDenny, Ini::KurzECBDennyDefault);
  case TZdroj::Dni90: return ini.ReadString(Ini::System, Ini::KurzECB90, Ini::KurzECB90Default);
  case TZdroj::Historia: return ini.ReadString(Ini::System, Ini::KurzECBHistoria, Ini::KurzECBHistoriaDefault);
  case TZdroj::Subor: break;
  }
  // An empty address is how Importuj recognises that there is nothing to download and the chosen
  // file is to be read.
  return {};
}

QString TCIS_KurzyECB::LokalnySubor(const QString& sAdresa) {
  // Without any "/" the search gives -1 and the whole address is taken as the name. An address
  // ending in "kurzy/denny.xml" gives "denny.xml"; one ending in "/" gives an empty name and is
  // refused below.
  const QString sNazov = sAdresa.mid(sAdresa.lastIndexOf(QLatin1Char('/')) + 1).left(100).trimmed();
  // The name comes from a setting: it never leads out of the folder.
  if (sNazov.isEmpty() || sNazov == QLatin1String(".") || sNazov == QLatin1String("..") ||
      sNazov.contains(QLatin1Char('\\')))
    throw EKolmar(QStringLiteral("Adresa kurzového lístku \"%1\" neobsahuje názov súboru !").arg(sAdresa));
  return SYS_Global->sExePath + QStringLiteral("KURZ_ECB/") + sNazov;
}

// Failures up to the parsed list are caught and reported here, those of writing are left to
// RunInTransaction; both put the same introductory text before the cause.
bool TCIS_KurzyECB::Importuj(TZdroj zdroj, const QString& sSubor, bool bTicho) {
  QList<TKurz> aKurzy;
  try {
    QString sCesta = sSubor.left(100).trimmed();
    const QString sAdresa = Adresa(zdroj);
    if (!sAdresa.isEmpty()) {
      sCesta = LokalnySubor(sAdresa);
      const QFileInfo subor(sCesta);
      const QString sNazov = subor.fileName();
      if (!QDir().mkpath(subor.path()))
        throw EKolmar(QStringLiteral("Priečinok \"%1\" sa nedá vytvoriť !").arg(subor.path()));
      // The previous copy goes first, so that a failed download cannot leave an older list behind
      // to be imported as the new one. A copy that cannot be deleted stops the run.
      if (QFile::exists(sCesta) && !QFile::remove(sCesta))
        throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá vymazať !").arg(sCesta));
      const int nTimeoutMs = TSYS_Config(SYS_Global->IniPath()).TimeoutMs(Ini::KurzECBTimeout, Ini::KurzECBTimeoutDefault);
      if (!DownloadFile(sAdresa, sCesta, nTimeoutMs)) {
        if (!bTicho)
          SYS_Error->SetWarning(QStringLiteral("Stiahnutie súboru \"%1\" nebolo úšpešné !").arg(sNazov));
        // Removes what an interrupted download may have written. The run still counts as
        // successful, so the caller sees no failure, only the warning if it asked for messages.
        QFile::remove(sCesta);
        return true;
      }
      if (!bTicho)
        SYS_Error->SetInfo(QStringLiteral("Stiahnutie súboru \"%1\" úspešne vykonané !").arg(sNazov));
    }
    aKurzy = Citaj(sCesta);
  } catch (...) {
    SYS_Error->SetFail(sChybaImportu + ExceptionText(std::current_exception()));
    return false;
  }
  return SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sChybaImportu + sPricina; },
                                              [&] { Zapis(aKurzy, bTicho); });
}

void TCIS_KurzyECB::Zapis(const QList<TKurz>& aKurzy, bool bTicho) {
  // Besides saving the queries, this guards first() below, which must not be called on an empty
  // list.
  if (aKurzy.isEmpty())
    return;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  QHash<QString, int> meny;
  // Ordered by record number, so that among codes equal under Kluc the lowest number wins and
  // repeated runs choose the same currency.
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT s.refer, m.cislo_subjektu FROM ksz.cudzie_meny m "
                                              "JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                                              "ORDER BY m.cislo_subjektu"));
  for (int i = 0; i < r.RowCount(); ++i) // the first of a repeated code counts
    if (!meny.contains(Kluc(r.AsString(i, 0))))
      meny.insert(Kluc(r.AsString(i, 0)), int(r.AsInteger(i, 1)));

  // The file's days need not be sorted, so the range is found over all rates. For days 3, 1 and 2
  // of a month it runs from 1 to 3.
  QDate dOd = aKurzy.first().dDen, dDo = dOd;
  for (const TKurz& k : aKurzy) {
    dOd = std::min(dOd, k.dDen);
    dDo = std::max(dDo, k.dDen);
  }
  // The days of each currency that have a rate, read once for the file's days.
  QSet<QPair<int, qint64>> existujuce;
  c.ExecRows(QStringLiteral("SELECT mena, datum_kurzu FROM ksz.kurzovy_listok "
                            "WHERE datum_kurzu BETWEEN :od AND :do AND mena IS NOT NULL"),
             {{QStringLiteral("od"), dOd}, {QStringLiteral("do"), dDo}}, [&](const TSYS_Result& rows) {
               // The day is kept as its Julian day number, the same form in which the loop over
               // the file's rates looks it up.
               for (int i = 0; i < rows.RowCount(); ++i)
                 existujuce.insert({int(rows.AsInteger(i, 0)), rows.AsDate(i, 1).toJulianDay()});
             });

  QList<TNovy> aNove;
  // Unknown and existing rates are passed over and the run goes on; an unreadable or refused rate
  // raises instead and so undoes the whole run. Nothing is written until every rate has been
  // through this loop.
  for (const TKurz& k : aKurzy) {
    const auto it = meny.constFind(Kluc(k.sMena));
    if (it == meny.constEnd()) {
      if (!bTicho)
        SYS_Error->SetWarning(k.sMena + QStringLiteral(" - mena nie je evidovaná !"));
      continue;
    }
    if (existujuce.contains({it.value(), k.dDen.toJulianDay()})) {
      if (!bTicho)
        SYS_Error->SetWarning(k.sMena + QStringLiteral(" - kurz už existuje !"));
      continue;
    }
    const std::optional<Currency> nKurz = Currency::Parse(k.sKurz.trimmed());
    // The message names the day and the currency, as the line in the file is no longer known here.
    if (!nKurz)
      throw EKolmar(QStringLiteral("Kurz \"%1\" meny %2 k %3 nie je číslo !")
                        .arg(k.sKurz, k.sMena, k.dDen.toString(QStringLiteral("dd.MM.yyyy"))));
    const QString sOdmietnutie = TCIS_KurzZaznam::Odmietnutie(k.dDen, it.value(), *nKurz);
    if (!sOdmietnutie.isEmpty()) {
      // The precise reason is recorded before the throw, because the exception itself carries only
      // the general message.
      SYS_Error->SetFail(sOdmietnutie);
      throw EKolmar(QStringLiteral("Chyba pri uložení kurzového lístku !"));
    }
    aNove.append({it.value(), k.dDen, *nKurz});
    // Entered at once, so a second rate for the same currency and day within one file is treated
    // as existing and not inserted twice.
    existujuce.insert({it.value(), k.dDen.toJulianDay()});
    if (!bTicho)
      SYS_Error->SetInfo(k.sMena + QStringLiteral(" - kurz doplnený !"));
  }

  if (aNove.isEmpty())
    return;
  // The numbering, the user and the time are fetched once for the run, so all batches share them
  // and only the offset differs.
  const TSYS_CislovanieDavky cislovanie = TSYS_CislovanieDavky::Nacitaj(c, nZlozkaKurzov, false, SYS_Global->sRok);
  const int nRok = SYS_Global->sRok.toInt();
  const int nUzivatel = SYS_ConnectionForm->FGetUzivatel();
  const QDateTime dTeraz = QDateTime::currentDateTime();
  // With 12000 new rates the batches start at 0, 5000 and 10000, and mid() gives the last one the
  // remaining 2000. Passing i as the offset continues the codes where the previous batch ended;
  // without it each batch would begin again with the first number.
  for (qsizetype i = 0; i < aNove.size(); i += nDavka)
    ZapisDavku(c, aNove.mid(i, nDavka), i, cislovanie, nRok, nUzivatel, dTeraz);
}
