/*
 * Checks the marked partners against a published list of VAT payers or of their bank accounts.
 * Platitelia and Ucty are two sets of settings for the same code, with bIban choosing between
 * them. Spusti optionally downloads the archive, unpacks it, reads the XML into a set of keys,
 * looks each partner up and writes the results in one transaction. The archive and the unpacked
 * XML live in a folder next to the program, so a run without a download can use the list left
 * there.
 */
#include "codelists/partners/CIS_ZoznamDPHKontrola.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/files/SYS_Download.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Priebeh.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/files/SYS_ZipArchiv.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>
#include <algorithm>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

// No list is larger; a bigger member is refused rather than filling the disk.
constexpr qint64 nMaxVelkost = qint64(4) << 30;


// How far the member is unpacked, 1 to 100 (100 for an empty one).
int PercentoRozbalenia(qint64 nHotovo, qint64 nVelkost) {
  // An empty member must be caught first, or the division below would be by zero.
  if (nVelkost <= 0)
    return 100;
  // The lower bound keeps the bar from showing 0 at the start: 0 of 200 bytes gives 1, 30 of 200
  // gives 15.
  return int(std::clamp<qint64>(qRound64(100.0 * double(nHotovo) / double(nVelkost)), 1, 100));
}

} // namespace

const TCIS_ZoznamDPHKontrola& TCIS_ZoznamDPHKontrola::Platitelia() {
  // The object is created on the first call and shared afterwards. The values are matched by
  // position, so their order must stay: archive, XML file, root element, group element, the
  // settings key and default address, the account switch, then the messages for start, success and
  // failure.
  static const TCIS_ZoznamDPHKontrola k{QStringLiteral("ds_dphs.zip"),
                                        QStringLiteral("ds_dphs.xml"),
                                        QStringLiteral("ZoznamSubjektovRegistrovanychkDPH"),
                                        QStringLiteral("DS_DPHS"),
                                        Ini::ZoznamDPHUrl,
                                        Ini::ZoznamDPHUrlDefault,
                                        false,
                                        QStringLiteral("Zahájenie kontroly platiteľov DPH ..."),
                                        QStringLiteral("Kontrola platiteľov DPH bola úspešne vykonaná !"),
                                        QStringLiteral("Kontrola platiteľov DPH nebola úspešná !")};
  return k;
}

const TCIS_ZoznamDPHKontrola& TCIS_ZoznamDPHKontrola::Ucty() {
  // Here the switch is true: keys are made of VAT number and IBAN, and the results go to the
  // account pair.
  static const TCIS_ZoznamDPHKontrola k{QStringLiteral("ds_dph_iban.zip"),
                                        QStringLiteral("ds_dph_iban.xml"),
                                        QStringLiteral("ZoznamPlatitDPHIBAN"),
                                        QStringLiteral("DS_DPH_IBAN"),
                                        Ini::ZoznamIBANUrl,
                                        Ini::ZoznamIBANUrlDefault,
                                        true,
                                        QStringLiteral("Zahájenie kontroly bankových účtov platiteľov DPH ..."),
                                        QStringLiteral("Kontrola bankových účtov platiteľov DPH bola úspešne vykonaná !"),
                                        QStringLiteral("Kontrola bankových účtov platiteľov DPH nebola úspešná !")};
  return k;
}

// The path ends with a slash, which is why file names are simply appended to it.
QString TCIS_ZoznamDPHKontrola::Priecinok() { return SYS_Global->sExePath + QStringLiteral("XML/"); }

QString TCIS_ZoznamDPHKontrola::Url() const {
  // The configured address wins and the built-in one is used when the key is absent. Spusti does
  // not call this; it takes the address from its dialog.
  return TIniFile(SYS_Global->IniPath()).ReadString(Ini::System, sUrlKluc, sUrlPredvolena);
}

QString TCIS_ZoznamDPHKontrola::DatumZoznamu() const {
  // A list that was never unpacked is no error and gives an empty text, whereas a file that exists
  // but cannot be opened raises EKolmar.
  QFile f(Priecinok() + sSubor);
  if (!f.exists())
    return QString();
  if (!f.open(QIODevice::ReadOnly))
    throw EKolmar(f.errorString());
  QXmlStreamReader xml(&f);
  int nUroven = 0;
  bool bKoren = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++nUroven;
      if (nUroven == 1)
        bKoren = xml.name() == sKoren;
      else if (nUroven == 2 && bKoren && xml.name() == u"DatumAktualizacieZoznamu") {
        // Returning straight away makes it unnecessary to correct nUroven for the end tag consumed
        // here. The digits are regrouped by position: "05032024" becomes "05.03.2024".
        const QString s = xml.readElementText();
        CheckXmlFile(xml, f.fileName()); // a fault inside the date leaves half a date
        return s.left(2) + QLatin1Char('.') + s.mid(2, 2) + QLatin1Char('.') + s.mid(4, 4);
      } else if (nUroven == 2 && bKoren && xml.name() == sSkupina) {
        break; // the date stands before the items
      }
    } else if (xml.isEndElement()) {
      --nUroven;
    }
  }
  // Reached when no date was found; the loop may have ended on a malformed file, and that must not
  // pass for a list without a date.
  CheckXmlFile(xml, f.fileName());
  return QString();
}

void TCIS_ZoznamDPHKontrola::Rozbal(const QString& sArchivCesta, const QString& sPriecinok) const {
  // The status bar shows how much of the list is out.
  const TSYS_Priebeh priebeh;
  // Just the member named sSubor is taken out, under the same name, with nMaxVelkost as its size
  // limit. The callback turns the bytes written into a percentage.
  TSYS_ZipArchiv::Rozbal(sArchivCesta, sSubor, QDir(sPriecinok).filePath(sSubor), nMaxVelkost, false,
                         [](qint64 nHotovo, qint64 nVelkost) { SYS_Global->SetPosition(PercentoRozbalenia(nHotovo, nVelkost)); });
}

QSet<QString> TCIS_ZoznamDPHKontrola::Citaj(const QString& sCesta) const {
  QFile f(sCesta);
  if (!f.open(QIODevice::ReadOnly))
    throw EKolmar(f.errorString());
  // The reader pulls from the open file piece by piece, so a large list is not held in memory as
  // text, only as the set of keys.
  QXmlStreamReader xml(&f);
  QSet<QString> aPolozky;
  // The path root, group, ITEM and the item's first IC_DPH (and IBAN).
  int nUroven = 0;
  bool bKoren = false, bSkupina = false;
  QString sIcdph, sIban;
  bool bIcdph = false, bIbanNajdeny = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++nUroven;
      if (nUroven == 1) {
        bKoren = xml.name() == sKoren;
      } else if (nUroven == 2) {
        // Set anew for each second-level element, so items of another group are not collected.
        bSkupina = bKoren && xml.name() == sSkupina;
      } else if (nUroven == 3 && bSkupina) {
        // Both the values and their found marks are cleared for each item; otherwise an item
        // without a VAT number would inherit that of the one before.
        bIcdph = bIbanNajdeny = false;
        sIcdph.clear();
        sIban.clear();
      } else if (nUroven == 4 && bSkupina) {
        if (xml.name() == u"IC_DPH" && !bIcdph) {
          // readElementText moves past the end tag, so the level is lowered by hand here and for
          // the IBAN. Without it the count would drift by one per value and the following items
          // would be missed.
          sIcdph = xml.readElementText();
          bIcdph = true;
          --nUroven;
        } else if (bIban && xml.name() == u"IBAN" && !bIbanNajdeny) {
          sIban = xml.readElementText();
          bIbanNajdeny = true;
          --nUroven;
        }
      }
    } else if (xml.isEndElement()) {
      // An item without a VAT number is dropped. For accounts the key looks like
      // "SK2020123456|SK31...". An item without an IBAN gives a key ending in "|", which no
      // partner can match because Spusti skips partners without an IBAN.
      if (nUroven == 3 && bSkupina && bIcdph)
        aPolozky.insert(bIban ? sIcdph + QLatin1Char('|') + sIban : sIcdph);
      --nUroven;
    }
  }
  // Checked before returning, so a damaged file raises and a partly read list is not used, where
  // absent partners would appear invalid.
  CheckXmlFile(xml, sCesta);
  return aPolozky;
}

void TCIS_ZoznamDPHKontrola::Spusti(TSYS_PrehladGridForm& prehlad) const {
  TFNC_ParamForm& dialog = *prehlad.frmParam;
  dialog.bShowNoError = true;
  bool bChyba = false; // a failure since the start: nothing is stored
  // A failed download or unpacking is recorded but does not stop the run: a list already in the
  // folder is still read and its warnings shown, though nothing is written.
  const auto chyba = [&](const QString& s) {
    SYS_Error->SetFail(s);
    bChyba = true;
  };
  SYS_Error->SetInfo(sZahajenie);
  const QString sPriecinok = Priecinok();
  // The folder must exist before the download and the unpacking write into it.
  QDir().mkpath(sPriecinok);
  const QString sArchivCesta = sPriecinok + sArchiv;
  if (dialog.tblParams.FieldByName(QStringLiteral("STAHOVAT")).AsString() == QLatin1String("A")) {
    SYS_Error->SetInfo(QStringLiteral("Sťahovanie aktuálneho kontrolného súboru %1 ...").arg(sArchiv));
    QString sChyba;
    // The address comes from the dialog, the timeout from the configuration.
    if (DownloadFile(dialog.tblParams.FieldByName(QStringLiteral("URL")).AsString(), sArchivCesta,
                     TSYS_Config(SYS_Global->IniPath()).TimeoutMs(Ini::ZoznamTimeout, Ini::ZoznamTimeoutDefault),
                     &sChyba, true))
      SYS_Error->SetInfo(QStringLiteral("Sťahovanie súboru %1 bolo úspešne dokončené !").arg(sArchiv));
    else
      chyba(QStringLiteral("Chyba pri sťahovaní súboru ") + Uvodzovky(sArchiv) + QStringLiteral(", chybové hlásenie: ") +
            sChyba);
  }
  // Tested independently of the download, so an archive put into the folder by hand is used as
  // well. With no archive the run goes straight to the XML file from before.
  if (QFile::exists(sArchivCesta)) {
    SYS_Error->SetInfo(QStringLiteral("Rozbalenie súboru %1 ...").arg(sArchiv));
    try {
      Rozbal(sArchivCesta, sPriecinok);
      // Removed only after successful unpacking; an archive left in place would be unpacked again
      // by the next run.
      QFile::remove(sArchivCesta);
      SYS_Error->SetInfo(QStringLiteral("Súbor %1 bol úspešne rozbalený !").arg(sArchiv));
    } catch (const EKolmar& e) {
      chyba(QStringLiteral("Chyba pri rozbalení súboru ") + Uvodzovky(sArchiv) + QStringLiteral(", chybové hlásenie: ") +
            e.Text());
    }
  }
  if (SYS_TeplomerForm) {
    SYS_TeplomerForm->BeginProgress();
    SYS_TeplomerForm->SetCaption(QStringLiteral("Načítanie súboru %1 ...").arg(sSubor));
    SYS_TeplomerForm->SetPosition(1);
  }
  QList<int> aPlatni, aNeplatni;
  try {
    // Without a list every partner would look invalid, so the check ends here instead.
    if (!QFile::exists(sPriecinok + sSubor))
      throw EKolmar(QStringLiteral("Súbor ") + Uvodzovky(sSubor) + QStringLiteral(" neexistuje, kontrola bude prerušená !"));
    // The list is read in full before the partners are queried, so a damaged file ends the run
    // before any partner is judged.
    const QSet<QString> aZoznam = Citaj(sPriecinok + sSubor);
    QList<int> aPartneri;
    for (int n : prehlad.aSubjekty)
      if (n > 0)
        aPartneri << n;
    // The marked partners read at once, looked up in the order they were marked.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT o.cislo_subjektu, coalesce(o.icdph, ''), coalesce(o.iban, ''), s.refer, s.nazov "
                       "FROM ksz.obchodni_partneri o JOIN ksz.subjekty s ON s.cislo_subjektu = o.cislo_subjektu "
                       "WHERE o.cislo_subjektu IN ") +
        IntArrayToSQLList(aPartneri));
    // The query has no set order, so this map leads from partner number to result row.
    QHash<int, int> aRiadky;
    for (int nRow = 0; nRow < r.RowCount(); ++nRow)
      aRiadky.insert(int(r.AsInteger(nRow, 0)), nRow);
    for (int i = 0; i < aPartneri.size(); ++i) {
      if (SYS_TeplomerForm) {
        // The position is the share of partners begun; with four partners it moves to 25, 50, 75
        // and 100.
        SYS_TeplomerForm->SetCaption(QStringLiteral("Kontrola partnera - %1 z %2 ...").arg(i + 1).arg(aPartneri.size()));
        SYS_TeplomerForm->SetPosition(int(RoundHalfUp(100.0 / aPartneri.size() * (i + 1))));
      }
      const int n = aPartneri[i];
      const int nRow = aRiadky.value(n, -1);
      // The inner join yields no row for a partner lacking either record; such a number is passed
      // over.
      if (nRow < 0)
        continue;
      QString sIcdph = r.AsString(nRow, 1);
      // IBANs are often typed in groups of four, while the key is compared character by character,
      // so the blanks are taken out.
      const QString sIban = bIban ? r.AsString(nRow, 2).remove(QLatin1Char(' ')) : QString();
      if (bIban)
        sIcdph.remove(QLatin1Char(' '));
      // Only Slovak VAT payers are listed (and, for accounts, only with an IBAN).
      if (sIcdph.trimmed().isEmpty() || !sIcdph.startsWith(QLatin1String("SK")) || (bIban && sIban.isEmpty()))
        continue;
      // A partner skipped above is in neither result list and keeps its flag and date. Those that
      // reach this line are either found, and go to aPlatni, or not, and go to aNeplatni with a
      // warning.
      const bool bPlatny = aZoznam.contains(bIban ? sIcdph + QLatin1Char('|') + sIban : sIcdph);
      if (!bPlatny)
        SYS_Error->SetWarning(QStringLiteral("Obchodný partner ") + r.AsString(nRow, 3) + QStringLiteral(" - ") +
                              r.AsString(nRow, 4) +
                              (bIban ? QStringLiteral(" => IBAN číslo ") + Uvodzovky(sIban) : QStringLiteral(" => IČ DPH ") + sIcdph) +
                              QStringLiteral(" je neplatné !"));
      (bPlatny ? aPlatni : aNeplatni) << n;
    }
  } catch (const EKolmar& e) {
    // The progress window must be closed on this path too, as the normal closing below is not
    // reached.
    if (SYS_TeplomerForm)
      SYS_TeplomerForm->EndProgress();
    SYS_Error->SetFail(e.Text());
    SYS_Error->SetFail(sNeuspech);
    return;
  }
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
  // The results are kept only when the whole run went without a failure.
  if (bChyba) {
    SYS_Error->SetInfo(sUspech);
    return;
  }
  // The flag and the date have to be of the same pair; the overview and the record read them
  // together.
  const QString sPlatne = bIban ? QStringLiteral("ucet_platny") : QStringLiteral("icdph_platne");
  const QString sDatum = bIban ? QStringLiteral("ucet_datum_kontroly") : QStringLiteral("icdph_datum_kontroly");
  // The results written at once, each partner's register row stamped as changed.
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  if (SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; }, [&] {
        // The loop runs at most twice, for "A" and for "N", inside one transaction, so valid and
        // invalid partners are stored together or not at all.
        for (const auto& [aCisla, sHodnota] : {std::pair{aPlatni, QStringLiteral("A")}, std::pair{aNeplatni, QStringLiteral("N")}}) {
          if (aCisla.isEmpty())
            continue;
          // Both groups get today's date. For the "N" group that date is what makes the overview
          // show the partners in red.
          c.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET %1 = :platne, %2 = :dnes WHERE cislo_subjektu IN ")
                         .arg(sPlatne, sDatum) +
                     IntArrayToSQLList(aCisla),
                 {{QStringLiteral("platne"), sHodnota}, {QStringLiteral("dnes"), QDate::currentDate()}});
          // These updates bypass the partner's record, so the time and user of the change are
          // written here explicitly.
          c.Exec(QStringLiteral("UPDATE ksz.subjekty SET datum_zmeny = :datum_zmeny, zmenil = :zmenil WHERE cislo_subjektu IN ") +
                     IntArrayToSQLList(aCisla),
                 {{QStringLiteral("datum_zmeny"), QDateTime::currentDateTime()},
                  {QStringLiteral("zmenil"), SYS_ConnectionForm->FGetUzivatel()}});
        }
      }))
    SYS_Error->SetInfo(sUspech);
  else
    SYS_Error->SetFail(sNeuspech);
}
