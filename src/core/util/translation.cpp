/*
 * Turns an English word into its text in one of five report languages by searching a fixed table
 * whose English column is the key. A language letter becomes a column through its position in
 * REPORT_LANGUAGES, so that string and the order of texts in a row must change together. What
 * comes back points into the table or is the caller's own word; the ring slot serves only the
 * message about a missing translation. Some table literals are split after an escape such as \xFC
 * because a hex escape takes in all hex digits that follow, and the "c" of "ck" would become part
 * of it.
 */
#include "core/util/translation.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/util/message_box.h"
#include "core/util/text_ring.h"
#include "platform/os/cp1252.h"

namespace skx {

// Texts are Windows-1252. The page footer and the federation officials'
// titles are neutral texts, the same in every language.
const TranslationRow TranslationTable[TRANSLATION_ROWS + 1] = {
    {"Result", "Ergebnis", "Result", "Result", "R\xE9sultat"},
    {"Entries", "Teilnehmer", "Deelnemers", "Deltakere", "Engag\xE9s"},
    {"History", "Verlauf", "Geschiedenis", "Historikk", "Historique"},
    {"Detailed Classification", "Teilergebnis", "Detailed Classifiaction",
     "Detailed Classification", "Classification d\xE9taill\xE9"},
    {"Result Details", "Ergebnisdetails", "Resultaatdetails", "Resultatdetaljer",
     "D\xE9tails du r\xE9sultat"},
    {"Judges Scores", "Wertungen der Preisrichter", "Jurypunten", "Dommernes poeng",
     "Notes des juges"},
    {"Online Results", "Online Ergebnisse", "Online uitslagen", "Resultater p\xE5 nett",
     "R\xE9sultats en ligne"},
    {"Starting Order", "Startreihenfolge", "Startvolgorde", "Startrekkef\xF8lge",
     "Ordre de passage"},
    {"Back to Home Page",
     "Zur\xFC"
     "ck zur Startseite",
     "Terug naar de startpagina", "Tilbake til hjemmesiden", "Retour \xE0 la page d'accueil"},
    {"Back",
     "Zur\xFC"
     "ck",
     "Terug", "Tilbake", "Retour"},
    {"Back to Event Page",
     "Zur\xFC"
     "ck zur Wettkampf \xDC"
     "bersicht",
     "Back to Home Page", "Back to Home Page", "Retour \xE0 la page des comp\xE9titions"},
    {"Last Update", "Letzte Aktualisierung", "Laatste update", "Sist oppdatert",
     "Derni\xE8re mise \xE0 jour"},
    {"Created by QEVSkorix", "Erstellt durch QEVSkorix", "Created by QEVSkorix",
     "Created by QEVSkorix", "Cr\xE9\xE9 par QEVSkorix"},
    {"Contact result service", "Kontakt", "Kontakt", "Kontakt", "Kontact"},
    {"Results service", "Results service", "Results service", "Results service", "Results service"},
    {"Segment", "Segment", "Onderdeel", "\xD8velse", "Segment"},
    {"Total Score", "Gesamtpunkte", "Totaalscore", "Totalpoeng", "Total des points"},
    {"Rank", "Platz", "Plaats", "Plassering", "Rang"},
    {"Current Rank", "Aktueller Platz", "Huidige plaats", "N\xE5v\xE6rende plassering",
     "Rang actuel"},
    {"Nation", "Land", "Land", "Nasjon", "Nation"},
    {"Category", "Kategorie", "Categorie", "Klasse", "Cat\xE9gorie"},
    {"Time", "Zeit", "Tijd", "Tid", "Heure"},
    {"Date", "Datum", "Datum", "Dato", "Date"},
    {"FPl.", "Platz", "FPl.", "FPl.", "Clf"},
    {"Nat.", "LEV", "Nat.", "Nat.", "Pays"},
    {"Name", "Name", "Naam", "Navn", "Nom"},
    {"Points", "Punkte", "Punten", "Poeng", "Points"},
    {"Time Schedule", "Zeitplan", "Tijdschema", "Tidsplan", "Horaire"},
    {"Local Time", "Ortszeit", "Lokale tijd", "Lokal tid", "Heure locale"},
    {"Statistics", "Statistik", "Statistieken", "Statistikk", "Statistiques"},
    {"No.", "Nr.", "Nr.", "Nr.", "No"},
    {"StN.", "StNr.", "StNr.", "StNr.", "No d\xE9p."},
    {"Function", "Funktion", "Functie", "Funksjon", "Fonction"},
    {"Officials", "Offizielle", "Officials", "Offisielle", "Officiels"},
    {"Panel of Officials", "Kampfgericht", "Panel van officials", "Offisielle",
     "Panel des officiels"},
    {"Panel of Judges", "Preisgericht", "Jurypanel", "Dommerpanel", "Panel des juges"},
    {"Federation Representative", "Federation Representative", "Federation Representative",
     "Federation Representative", "Federation Representative"},
    {"Technical Delegate", "Technical Delegate", "Technical Delegate", "Technical Delegate",
     "Technical Delegate"},
    {"Warm-Up Group", "Einlaufgruppe", "Inrijdgroep", "Oppvarmingsgruppe",
     "Groupe d'\xE9"
     "chauffement"},
    {"Year", "Jahr", "Jaar", "\xC5r",
     "Ann\xE9"
     "e"},
    {"1st", "1.", "1e", "1.", "1er"},
    {"2nd", "2.", "2e", "2.", "2e"},
    {"3rd", "3.", "3e", "3.", "3e"},
    {"Judge No.1", "Preisrichter 1", "Judge No.1", "Judge No.1", "Juge no 1"},
    {"Judge No.2", "Preisrichter 2", "Judge No.2", "Judge No.2", "Juge no 2"},
    {"Judge No.3", "Preisrichter 3", "Judge No.3", "Judge No.3", "Juge no 3"},
    {"Judge No.4", "Preisrichter 4", "Judge No.4", "Judge No.4", "Juge no 4"},
    {"Judge No.5", "Preisrichter 5", "Judge No.5", "Judge No.5", "Juge no 5"},
    {"Judge No.6", "Preisrichter 6", "Judge No.6", "Judge No.6", "Juge no 6"},
    {"Judge No.7", "Preisrichter 7", "Judge No.7", "Judge No.7", "Juge no 7"},
    {"Judge No.8", "Preisrichter 8", "Judge No.8", "Judge No.8", "Juge no 8"},
    {"Judge No.9", "Preisrichter 9", "Judge No.9", "Judge No.9", "Juge no 9"},
    {"Judge No.10", "Preisrichter 10", "Judge No.10", "Judge No.10", "Juge no 10"},
    {"Judge No.11", "Preisrichter 11", "Judge No.11", "Judge No.11", "Juge no 11"},
    {"Judge No.12", "Preisrichter 12", "Judge No.12", "Judge No.12", "Juge no 12"},
    {"Judge No.13", "Preisrichter 13", "Judge No.13", "Judge No.13", "Juge no 13"},
    {"Judge No.14", "Preisrichter 14", "Judge No.14", "Judge No.14", "Juge no 14"},
    {"Substitute Judge", "Ersatzpreisrichter", "Reservejurylid", "Reservedommer",
     "Juge rempla\xE7"
     "ant"},
    {"Referee", "Schiedsrichter", "Scheidsrechter", "Overdommer", "Arbitre"},
    {"Assistant Referee", "Assistent des Schiedsrichters", "Assistent-scheidsrechter",
     "Assisterende overdommer", "Arbitre assistant"},
    {"Assistant Referee Ice", "Assistent des Schiedsrichters auf dem Eis",
     "Assistent-scheidsrechter ijs", "Assisterende overdommer p\xE5 isen",
     "Arbitre assistant sur la glace"},
    {"Team Standing", "Mannschaftswertung", "Teamklassement", "Lagstilling",
     "Classement par \xE9quipes"},
    {"Team Entries", "Mannschaften", "Teams", "Lag",
     "\xC9quipes engag\xE9"
     "es"},
    {"Judges Coordinator", "Preisrichterkoordinator", "Juryco\xF6rdinator", "Dommerkoordinator",
     "Coordinateur des juges"},
    {"Event Referee", "Oberschiedsrichter", "Wedstrijdscheidsrechter", "Stevneoverdommer",
     "Arbitre de la comp\xE9tition"},
    {"Technical Controller", "Technischer Kontrolleur", "Technisch controleur",
     "Teknisk kontroll\xF8r", "Contr\xF4leur technique"},
    {"Technical Specialist", "Technischer Spezialist", "Technisch specialist", "Teknisk spesialist",
     "Sp\xE9"
     "cialiste technique"},
    {"Assistant Technical Specialist", "Assistent des Technischen Spezialisten",
     "Assistent technisch specialist", "Assisterende teknisk spesialist",
     "Sp\xE9"
     "cialiste technique assistant"},
    {"Data/Replay Operator", "Daten-/Videooperator", "Data-/replayoperator",
     "Data-/repriseoperat\xF8r",
     "Op\xE9rateur donn\xE9"
     "es/ralenti"},
    {"Data Operator", "Datenoperator", "Data-operator", "Dataoperat\xF8r",
     "Op\xE9rateur de donn\xE9"
     "es"},
    {"Replay Operator", "Videooperator", "Replay-operator", "Repriseoperat\xF8r",
     "Op\xE9rateur ralenti"},
    {"SPl.", "SPl.", "SPl.", "SPl.", "Cl. seg."},
    {"Online Result", "Online Result", "Online Result", "R\xE9sultat en ligne", nullptr},
    {"Club", "Verein", "Club", "Klubb", "Club"},
    {"Pl.", "Pl.", "Pl.", "Pl.", "Cl."},
    {"Pattern Dance", "Spurenbildtanz", "Patroondans", "M\xF8nsterdans", "Danse sur trac\xE9"},
    {"Compulsory Dance", "Pflichtt\xE4nze", "Verplichte Dans", "Obligatoriske danser",
     "Danses impos\xE9"
     "es"},
    {"Compulsory Dance Qualifying Group", "Pflichttanz Qualifikationsgruppe",
     "Verplichte dans kwalificatiegroep", "Obligatorisk dans kvalifiseringsgruppe",
     "Danse impos\xE9"
     "e groupe de qualification"},
    {"1st Compulsory Dance", "1. Pflichttanz", "1e verplichte dans", "1. obligatoriske dans",
     "1re danse impos\xE9"
     "e"},
    {"2nd Compulsory Dance", "2. Pflichttanz", "2e verplichte dans", "2. obligatoriske dans",
     "2e danse impos\xE9"
     "e"},
    {"Rhythm Dance", "Rhythmustanz", "Ritmedans", "Rytmedans", "Danse rythmique"},
    {"Original Dance", "Originaltanz", "Originele dans", "Originaldans", "Danse originale"},
    {"Free Dance", "K\xFCrtanz", "Vrije dans", "Friedans", "Danse libre"},
    {"Short Program", "Kurzprogramm", "Korte k\xFCr", "Kortprogram", "Programme court"},
    {"Free Skating", "K\xFCr", "Vrije k\xFCr", "Fril\xF8p", "Patinage libre"},
    {"Qualifying Free Skating", "Qualifikationsk\xFCr", "Kwalificatie vrije k\xFCr",
     "Kvalifisering fril\xF8p", "Patinage libre de qualification"},
    {"CD", "PT", "VD", "CD", "DI"},
    {"C1", "P1", "C1", "C1", "D1"},
    {"C2", "P2", "C2", "C2", "D2"},
    {"PD", "ST", "PD", "PD", "DT"},
    {"P1", "S1", "P1", "P1", "T1"},
    {"P2", "S2", "P2", "P2", "T2"},
    {"OD", "OT", "OD", "OD", "DO"},
    {"SD", "KuT", "SD", "SD", "DC"},
    {"RD", "RT", "RD", "RD", "DR"},
    {"FD", "KT", "VD", "FD", "DL"},
    {"SP", "KP", "KK", "KP", "PC"},
    {"FS", "KR", "VK", "FP", "SL"},
    {"QF", "QK", "QF", "QF", "QL"},
    {"Technique", "Technik", "Techniek", "Teknikk", "Technique"},
    {"Timing/Exp.", "Timing/Ausdr.", "Timing/Expr.", "Timing/Uttr.", "Timing/Expr."},
    {"Composition", "Komposition", "Compositie", "Komposisjon", "Composition"},
    {"Composition/Req. Elmnts", "Komposition/Pflichtel.", "Compositie/Verpl. el.",
     "Komposisjon/P\xE5kr. el.", "Composition/\xC9l. req."},
    {"Presentation", "Darbietung", "Presentatie", "Presentasjon", "Pr\xE9sentation"},
    {"Tech. Merit", "Techn. Wert", "Techn. waarde", "Tekn. verdi", "Valeur techn."},
    {"Tech. Merit/ Req. Elmnts", "Techn. Wert/ Pflichtel.", "Techn. waarde/ Verpl. el.",
     "Tekn. verdi/ P\xE5kr. el.", "Valeur techn./ \xC9l. req."},
    {"Art.Impres.", "K\xFCnstl.Eindr.", "Art.Indruk", "Kunstn.Inntr.", "Impr.Art."},
    {"Req. Elmts.", "Pflichtel.", "Verpl. el.", "P\xE5kr. el.", "\xC9l. req."},
    {"Presentat.", "Darbiet.", "Present.", "Present.", "Pr\xE9sent."},
    {"Result System Matrix", "Ergebnismatrix", "Resultatenmatrix", "Resultatmatrise",
     "Matrice des r\xE9sultats"},
    {"TJiF", "TJiF", "TJiF", "TJiF", "TJiF"},
    {"Wins", "Siege", "Overwinningen", "Seire", "Victoires"},
    {"TPiF", "TPiF", "TPiF", "TPiF", "TPiF"},
    {"CP", "CP", "CP", "CP", "CP"},
    {"Men", "Herren", "Men", "Men", "Hommes"},
    {"Ladies", "Damen", "Ladies", "Ladies", "Dames"},
    {"Women", "Damen", "Vrouwen", "Kvinner", "Femmes"},
    {"Pairs", "Paare", "Paren", "Par", "Couples"},
    {"Ice Dance", "Eistanz", "IJsdansen", "Isdans", "Danse sur glace"},
    {"Reports", "Berichte", "Rapporten", "Rapporter", "Rapports"},
    {"Qual.", "Qual.", "Kwal.", "Kval.", "Qual."},
    {"Ded.", "Abz.", "Aftr.", "Trekk",
     "D\xE9"
     "d."},
    {"Team Points", "Mannschaftspunkte", "Teampunten", "Lagpoeng", "Points par \xE9quipe"},
    {"Current Segment Running", "Laufendes Segment", "Huidig onderdeel",
     "P\xE5g\xE5"
     "ende \xF8velse",
     "Segment en cours"},
    {"Final Ranking", "Endergebnis", "Eindklassement", "Sluttresultat", "Classement final"},
    {"After", "Nach", "Na", "Etter", "Apr\xE8s"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The word must not be null. Matching is by English text only, so a translated text must not be
// passed through again: "C1" with 'G' gives "P1", but "P1" with 'G' matches the row of another
// English word and gives "S1".
const char* TranslateWord(const char* word, char language) {
  // Taken before the search, so the ring moves on by one slot even when no message is written. A
  // word that itself lies in the ring must still be within its nine calls here, because the slot
  // is emptied and an older word could be in the very slot being taken.
  char* message = NextRingSlot();
  // Only the letter used for the lookup is raised to upper case; the message further down prints
  // it as it was passed. 'd' selects the same column as 'D', which is Dutch, while German is 'G'.
  const char upper = os::ToUpper1252(language);
  // strchr also matches the terminating zero of the string it searches. A language of '\0' would
  // be found at position 5, one past the last column of a row, so it is kept away from strchr and
  // counts as unknown.
  const char* found = upper != '\0' ? std::strchr(REPORT_LANGUAGES, upper) : nullptr;
  // The distance from the start of REPORT_LANGUAGES is the column: 'n' becomes 'N', position 3,
  // and "Rank" gives "Plassering". An unknown letter such as 'X' gives column 0, English. A
  // further language needs its letter at the same position as its text in the rows, and a larger
  // text array in TranslationRow.
  const int column = found ? static_cast<int>(found - REPORT_LANGUAGES) : 0;
  // The search ends at the first row whose English text is null, so a null there in the middle of
  // the table would hide the rows after it. With more rows than the declared size the table does
  // not compile; with fewer, the remaining rows are null and simply end the search earlier.
  for (const TranslationRow* row = TranslationTable; row->text[0] != nullptr; ++row) {
    // The comparison is byte for byte, so case, blanks and full stops count: "rank" finds nothing
    // where "Rank" does, and "Online Results" and "Online Result" are different rows. The first
    // match decides; a second row with the same English text would not be reached.
    if (std::strcmp(row->text[0], word) != 0) continue;
    // Column 0 cannot be null here, as the loop condition has just tested it, so English and
    // unknown letters return at this line and only the other four columns can lead to the box. The
    // pointer is into the constant table and stays valid however many ring calls follow.
    if (row->text[column] != nullptr) return row->text[column];
    // "Online Result" with 'F' comes here, since its last entry is null, and the text becomes
    // "Translation missing Online Result language F". The size passed includes the terminating
    // zero, so a very long word is cut instead of running past the slot.
    std::snprintf(message, TEXT_RING_SLOT_SIZE, "Translation missing %s language %c", word,
                  language);
    // Nothing here records that a word has been reported, so a further lookup of the same word and
    // language asks for the box again, also when the caller translates in a loop.
    ShowMainWindowBox(message, "ERROR", BoxIcon::Error);
    // The English text goes back, not the message, so the error wording does not end up in a
    // report. It equals word but is the table's copy, which stays valid after the caller's buffer
    // is gone.
    return row->text[0];
  }
  // No row matched: the caller's own pointer goes back without a box, so free text can pass
  // through unchanged. The result then lives only as long as word does and must be copied when
  // word is a temporary buffer or a ring slot.
  return word;
}

}  // namespace skx
