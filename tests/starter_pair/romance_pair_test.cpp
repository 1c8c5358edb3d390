// Acceptance of the French-, Spanish- and Italian-Czech pairs the build
// writes beside the starter pair: each language's lexicon in the shared
// morphology container analyses verb, noun and adjective forms to their
// lemmas, and trntool translates sentences of the language into Czech a
// reader accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "6-cli/starter/czech_sense_class.h"
#include "tests/starter_pair/source_pair_fixture.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct AnalysisCase {
  const char* word;  // UTF-8
  const char* tag;
  const char* lemma;  // UTF-8
};

struct RomancePair {
  const char* code;  // "FR"
  bool built;        // the build switch
  std::vector<AnalysisCase> analyses;
  std::vector<PairSentence> sentences;
};

const std::vector<RomancePair>& Pairs() {
  static const std::vector<RomancePair> pairs = {
      {"FR",
       TRN_FRENCH_PAIR_ON != 0,
       {{"parlons", "0", "parler"},
        {"cherche", "S", "chercher"},
        {"mangé", "Dp", "manger"},
        {"finissent", "0", "finir"},
        {"sont", "0", "être"},
        {"maisons", "S", "maison"},
        {"grandes", "Ap", "grand"},
        // A hand-written word no dictionary gives takes its forms too.
        {"horodatages", "S", "horodatage"}},
       {{"Le chat mange une souris.", "Kočka jí myš."},
        {"Je parle avec mon ami.", "Mluvím s mým přítelem."},
        {"La maison est grande.", "Dům je velký."},
        {"Nous cherchons un appartement.", "Hledáme byt."},
        // The compound past, the negation joined to its verb, "impossible de".
        {"Il a parlé.", "Mluvil."},
        {"Vous ne parlez pas.", "Nemluvíte."},
        {"Impossible de lire le fichier.", "Nelze přečíst soubor."},
        // The head's adjective after "de" and a bare noun goes before the head.
        {"Format de date invalide.", "Neplatný formát data."},
        {"Taille de bloc non valide.", "Neplatná velikost bloku."},
        // "Pas de" opening a clause without "ne": "žádný", agreeing, the noun
        // in the nominative.
        {"Pas de couleur.", "Žádná barva."},
        {"Pas de fichier.", "Žádný soubor."},
        // A participle after "N des N" that the head's number takes goes
        // before the head, which leaves it its place and capital.
        {"Liste des fichiers supprimée.", "Odstraněný seznam souborů."},
        {"Valeur TTL non valide.", "Hodnota TTL neplatná."},
        // After a name that is another noun's attribute the adjective
        // tells about that noun and goes before it.
        {"Classe de DNS non valide.", "Neplatná třída DNS."},
        // Elided words cut in two, the object pronoun after its verb, the
        // modal "devoir", "on" with the reflexive.
        {"Je l’ai vu.", "Viděl jsem ho."},
        {"La taille d’un fichier.", "Velikost souboru."},
        {"Il doit lire le fichier.", "Musí číst soubor."},
        {"On continue.", "Pokračuje se."},
        // Words of program messages in their usual sense there.
        {"La commande a échoué.", "Příkaz selhal."},
        {"Le mot de passe est invalide.", "Heslo je neplatné."},
        // "pour" and an infinitive: "pro" and the verbal noun, its object in
        // the genitive; "à" and an infinitive after a noun: "k".
        {"Le programme pour ouvrir le fichier est lent.", "Program pro otevření souboru je pomalý."},
        {"Voici le fichier à supprimer.", "Tam soubor k odstranění."},
        {"Erreur lors de la lecture du fichier.", "Chyba při čtení souboru."},
        // The adjective before its noun; the subject's own possessive.
        {"La voiture rouge est rapide.", "Červené auto je rychlé."},
        {"Vérifiez votre connexion.", "Kontrolujte svoje připojení."},
        // A participle describing its noun is the Czech passive adjective,
        // before the noun, after it with its agent.
        {"Les fichiers supprimés.", "Odstraněné soubory."},
        {"Le format fourni par l'utilisateur est invalide.", "Formát poskytnutý uživatelem je neplatný."},
        // The verb between its subject and the article, though its spelling
        // is a noun's too ("lit": bed); "can be done" is "lze".
        {"Le programme lit le fichier.", "Program čte soubor."},
        {"Ce fichier ne peut pas être lu.", "Tento soubor nelze číst."},
        {"Ne peut pas ouvrir le fichier.", "Nelze otevřít soubor."},
        // "happened" before its subject, a gerund after a noun, "il y a",
        // "des" after a noun.
        {"Il s'est produit une erreur.", "Došlo k chybě."},
        {"Erreur en lisant le fichier.", "Chyba při čtení souboru."},
        {"Il n'y a pas assez de mémoire.", "Není dost paměti."},
        // "there is" before a plural, and what must be done.
        {"Il y a trois fichiers.", "Jsou tři soubory."},
        {"Il y a des erreurs.", "Jsou chyby."},
        {"Il faut choisir un fichier.", "Je třeba vybrat soubor."},
        {"Il ne faut pas supprimer le fichier.", "Nesmí se odstranit soubor."},
        {"Le nom des fichiers est trop long.", "Jméno souborů je příliš dlouhé."},
        // A relative pronoun: the verb after "qui"; "que" the object.
        {"Le programme qui lit le fichier.", "Program, který čte soubor."},
        {"L'utilisateur que vous avez créé.", "Uživatel, kterého jste vytvořili."},
        // A negated participle after its noun; the future passive.
        {"Fichier non trouvé.", "Nenalezený soubor."},
        {"Format non supporté.", "Nepodporovaný formát."},
        // A verb of an undoing prefix from its base verb's Czech.
        {"Vous devez désinstaller le paquet.", "Musíte odinstalovat balík."},
        {"Les fichiers seront supprimés.", "Soubory budou odstraněny."},
        // After "be" the short passive, in the Czech subject's gender.
        {"Les données seront supprimées.", "Data budou odstraněna."},
        // Frequent words of program messages whose senses through English
        // lead astray ("pointer": vrchol, "counter": proti, "destination": osud).
        {"Le pointeur est nul.", "Ukazatel je nulový."},
        {"Le registre est vide.", "Registr je prázdný."},
        {"Le compteur est invalide.", "Čítač je neplatný."},
        {"La destination n'existe pas.", "Cíl neexistuje."},
        {"Les pointeurs sont invalides.", "Ukazatelé jsou neplatní."},
        {"Le séparateur est invalide.", "Oddělovač je neplatný."},
        // A determiner takes the Czech noun's gender, not its own.
        {"Cette clé est invalide.", "Tento klíč je neplatný."},
        {"Toutes les clés sont valides.", "Všechny klíče jsou platné."},
        // A modal, "be" and a participle: být and the short passive.
        {"Les fichiers doivent être supprimés.", "Soubory musejí být odstraněny."},
        // The subject pronoun after its verb in a question goes.
        {"Voulez-vous continuer ?", "Chcete pokračovat ?"},
        {"Peut-il lire le fichier ?", "Může číst soubor ?"},
        // The conditional of a modal agrees with its subject.
        {"Le fichier devrait être fermé.", "Soubor by měl být zavřen."},
        // "-ant" after a noun describes it; the present takes the imperfective.
        {"Un message indiquant une erreur.", "Zpráva ukazující chybu."},
        {"Le programme revient aux valeurs.", "Program vrací k hodnotám."},
        {"Sans lire le fichier.", "Bez čtení souboru."},
        {"Il y aura des erreurs.", "Budou chyby."},
        // A compound passive after its subject: "byl" and the short passive
        // of the perfective, both agreeing with the subject; the present
        // passive says the perfective too.
        {"Le fichier a été supprimé.", "Soubor byl odstraněn."},
        {"La connexion n'a pas été fermée.", "Připojení nebylo zavřeno."},
        {"Les fichiers sont copiés.", "Soubory jsou zkopírovány."},
        // "pas" between "be" and the participle: the same short passive.
        {"Le format n'est pas supporté.", "Formát není podporován."},
        {"Les fichiers ne sont pas copiés.", "Soubory nejsou zkopírovány."},
        // "pu" is the participle of "pouvoir"; "pris en charge" says
        // "supported" in every gender and number.
        {"Le fichier n'a pas pu être créé.", "Soubor nemohl být vytvořen."},
        {"Le format n'est pas pris en charge.", "Formát není podporovaný."},
        {"Les options ne sont pas prises en charge.", "Volby nejsou podporované."},
        // A subject pronoun goes unsaid; a noun with a negated adjective
        // is the subject as well.
        {"Ils ont été supprimés.", "Byly odstraněny."},
        {"Un paquet a été reçu.", "Balík byl přijat."},
        {"Une signature non valable a été supprimée.", "Neplatný podpis byl odstraněn."},
        // "non" and "si" before an adjective, "même" after a negated verb,
        // "que" after a verb, "un seul", "de nouvelles" before a noun.
        {"Une signature non valable.", "Neplatný podpis."},
        {"Le fichier est si grand.", "Soubor je tak velký."},
        {"Le terminal ne semble même pas lire le fichier.", "Terminál se nezdá ani číst soubor."},
        {"Le programme indique que le fichier existe.", "Program ukazuje, že soubor existuje."},
        {"Une seule chaîne.", "Jediný řetězec."},
        {"Impossible d'ajouter de nouvelles partitions.", "Nelze přidat nové oddíly."},
        // "un"/"une" after "at least" is the numeral, in its noun's gender.
        {"Au moins une signature.", "Alespoň jeden podpis."},
        {"Au moins une table.", "Alespoň jeden stůl."},
        // Words of program messages in their sense there.
        {"Vous devez explicitement choisir un fichier.", "Musíte explicitně vybrat soubor."},
        {"Le superutilisateur peut lire le fichier.", "Superuživatel může číst soubor."},
        {"Lire le fichier ligne par ligne.", "Číst soubor řádek po řádku."},
        // "Voir" opening a message points to more reading.
        {"Voir la liste des fichiers.", "Viz seznam souborů."},
        {"Une erreur à la fin du fichier.", "Chyba na konci souboru."},
        {"Il y a trop de fichiers.", "Je příliš mnoho souborů."},
        // Object pronouns of the first and second person after the verb,
        // in the case the verb governs; "nous", "vous" after a subject.
        {"Je vous remercie.", "Děkuji vám."},
        {"Il nous aide.", "Pomáhá nám."},
        {"Je te vois.", "Vidím tě."},
        {"Je le connais.", "Znám ho."},
        {"Nous nous voyons.", "Vidíme se."},
        // A future says one act to come: the perfective.
        {"Il lira le livre.", "Přečte knihu."},
        {"Je vous appellerai demain.", "Zavolám vám zítra."},
        // Compound prepositions; "avant de" and an infinitive: "před" and
        // the verbal noun's instrumental.
        {"Fermez le fichier avant de copier le dossier.", "Zavřete soubor před kopírováním složky."},
        {"La maison est loin de la mer.", "Dům je daleko od moře."},
        {"Je travaille jusqu'à midi.", "Pracuji do poledne."},
        // "dans", "en" before a count of a unit of time: "za"; elsewhere "v".
        {"Le programme finit dans une heure.", "Program končí za hodinu."},
        {"Il habite dans la maison.", "Bydlí v domě."},
        // "ne pas", "ne plus", "ne jamais" before an infinitive: the negated
        // imperfective, "už" and "nikdy" before it.
        {"Ne pas exporter les symboles.", "Neexportovat symboly."},
        {"Ne plus afficher ce message.", "Už nezobrazovat tuto zprávu."},
        {"Ne jamais écraser les fichiers.", "Nikdy nepřepisovat soubory."},
        // "il y a eu", "il y avait": "byl" agreeing with what there was.
        {"Il y a eu une erreur.", "Byla chyba."},
        {"Il y avait des problèmes.", "Byly problémy."},
        // A participle after "N de N" agrees in the case the preposition
        // before the head governs.
        {"Quitter avec un code d'état indiquant le succès.", "Opustit s kódem stavu ukazujícím úspěch."},
        {"Je travaille avec les fichiers contenant les données.", "Pracuji se soubory obsahujícími data."},
        {"Impossible de synchroniser le fichier.", "Nelze synchronizovat soubor."},
        // Without a verb, "non" and a participle after a name or a word the
        // dictionary lacks: "není" and the short participle.
        {"ICU non supporté.", "ICU není podporován."},
        {"Wayland non supporté dans cette version.", "Wayland není podporován v této verzi."},
        // A verb and its fixed words are one Czech verb, negated and in
        // any form ("prendre en charge", "mettre à jour").
        {"Ce format ne prend pas en charge les liens.", "Tento formát nepodporuje odkazy."},
        {"Les serveurs ne prennent pas en charge le chiffrement.", "Servery nepodporují zašifrování."},
        {"Le cache a été mis à jour.", "Cache byl aktualizován."},
        // A request for authentication: what it is for comes first.
        {"Authentification requise pour créer un utilisateur.",
         "Pro vytvoření uživatele je vyžadováno ověření."},
        {"L’authentification est nécessaire pour modifier la configuration.",
         "Pro změnění konfigurace je vyžadováno ověření."},
        // A second infinitive after "ou" depends on "pour" too.
        {"Authentification requise pour activer ou désactiver le réseau.",
         "Pro zapnutí nebo deaktivování sítě je vyžadováno ověření."},
        // A participle adjective's feminine, spelt as a verb form too.
        {"Archive endommagée.", "Poškozený archiv."},
        // A plural noun of several words is plural in Czech too.
        {"Les mots de passe ne correspondent pas.", "Hesla neodpovídají."},
        {"Sans mises à jour.", "Bez aktualizací."},
        // "plus" and an adjective: the Czech comparative, "que" "než"; with
        // the adjective's own article the superlative.
        {"Le fichier est plus grand que la clé.", "Soubor je větší než klíč."},
        {"Le fichier le plus grand.", "Největší soubor."},
        // A demonstrative alone before "be" is the subject "to".
        {"Ce n'est pas un dépôt.", "To není repozitář."},
        {"Ceci est le premier message.", "To je první zpráva."},
        // Accents written apart read as their letters.
        {"Le fichier est cre\u0301e\u0301.", "Soubor je vytvořen."}}},
      {"SP",
       TRN_SPANISH_PAIR_ON != 0,
       {{"habla", "S", "hablar"},
        {"bebió", "D", "beber"},
        {"tiene", "S", "tener"},
        {"ciudades", "S", "ciudad"},
        {"nuevas", "Ap", "nuevo"},
        {"desactiva", "S", "desactivar"},
        {"credenciales", "S", "credencial"}},  // a loan verb only its Czech cognate translates
       {{"La casa es grande.", "Dům je velký."},
        {"El libro es nuevo.", "Kniha je nová."},
        {"El perro bebe agua.", "Pes pije vodu."},
        // The person of the verb's ending, its auxiliary second in the past.
        {"Hablamos.", "Mluvíme."},
        {"Hemos hablado.", "Mluvili jsme."},
        {"No hablo.", "Nemluvím."},
        {"No se pudo leer el fichero.", "Nepodařilo se přečíst soubor."},
        {"El programa desactiva el software.", "Program deaktivuje software."},
        // A modal verb its classless dictionary gave only nouns ("ability").
        {"Pudo abrir el fichero.", "Mohl otevřít soubor."},
        {"Puedo leer el fichero.", "Mohu číst soubor."},
        {"Debe leer el fichero.", "Musí číst soubor."},
        {"Lo encontré.", "Našel jsem ho."},
        // A participle whose own entry is a noun ("hecho": skutečnost) is
        // its verb's after "haber".
        {"He hecho la lista.", "Dělal jsem seznam."},
        {"La orden no es válida.", "Příkaz není platný."},
        {"Las copias de seguridad son nuevas.", "Zálohy jsou nové."},
        {"Usar una clave más larga.", "Použít delší klíč."},
        {"El archivo más nuevo.", "Nejnovější soubor."},
        {"Esta es una versión en desarrollo.", "To je verze ve vývoji."},
        {"El archivo está dañado.", "Soubor je poškozený."},
        {"Necesito un programa para abrir el fichero.", "Potřebuji program pro otevření souboru."},
        // "al" and an infinitive: "při" and the verbal noun.
        {"Al abrir el fichero.", "Při otevírání souboru."},
        // "visto" after "haber" is "ver"'s participle, not "vestir"'s present.
        {"Lo he visto.", "Viděl jsem ho."},
        // Adjectives before their noun, a classless noun's and a negated one's too.
        {"El coche rojo es rápido.", "Červený vůz je rychlý."},
        {"El color real no está soportado.", "Skutečná barva není podporovaná."},
        {"Una firma no válida.", "Neplatný podpis."},
        // The subject's own possessive is "svůj"; before the verb "jeho".
        {"María lee su libro.", "María čte svoji knihu."},
        {"Su casa es grande.", "Jeho dům je velký."},
        // After "N de N" the participle's number names its noun.
        {"El archivo contiene nombres de fichero transformados.", "Soubor obsahuje přeměněná jména souboru."},
        // "existe" is the present, not the preterite "-iste"; the verb after
        // "no" though its spelling is a noun's too ("encuentro").
        {"El archivo no existe.", "Soubor neexistuje."},
        {"No encuentro la clave.", "Nenajdu klíč."},
        {"Se ha producido un error.", "Došlo k chybě."},
        {"Error leyendo el archivo.", "Chyba při čtení souboru."},
        {"Error al leer el archivo.", "Chyba při čtení souboru."},
        {"No se ha podido abrir el archivo.", "Nepodařilo se otevřít soubor."},
        {"El archivo no puede ser leído.", "Soubor nelze číst."},
        {"La tabla que hemos creado.", "Tabulka, kterou jsme vytvořili."},
        // The adjective that opens the sentence takes its capital; a sense
        // with its own reflexive says it once.
        {"Memoria agotada.", "Vyčerpaná paměť."},
        {"Archivo no encontrado.", "Nenalezený soubor."},
        // Two to four in digits count a plural, five and more a genitive.
        {"Copiar 3 archivos.", "Kopírovat 3 soubory."},
        {"Copiar 10 archivos.", "Kopírovat 10 souborů."},
        // "Debe" before a deed speaks to the reader, before a state not.
        {"Debe especificar un archivo.", "Musíte určit soubor."},
        {"Debe ser un número.", "Musí být číslo."},
        {"Puede ser un número.", "Může být číslo."},
        {"Desconectar el disco.", "Odpojit disk."},
        // "todas" before an article belongs to the noun after it.
        {"Marcar todas las dependencias.", "Označit všechny závislosti."},
        {"Se encontraron tres errores.", "Nacházely se tři chyby."},
        // A past before its subject takes the gender of the Czech noun.
        {"Falló la conexión con el servidor.", "Selhalo připojení se serverem."},
        {"Se borró la tabla.", "Byla vymazána tabulka."},
        // An opening "se" and a past is that passive, never the reader's
        // deed; "dostat" (receive) says its passive through "přijmout".
        {"Se guardó el archivo.", "Byl uložen soubor."},
        {"No se guardaron los archivos.", "Nebyly uloženy soubory."},
        {"Se recibió un paquete.", "Byl přijat balík."},
        {"El programa produjo una tabla.", "Program vytvořil tabulku."},
        // Frequent words of program messages whose senses through English
        // lead astray ("search": výzkum, "class": druh, "false": nefunkční).
        {"La búsqueda terminó.", "Hledání skončilo."},
        {"Cada clase tiene un contador.", "Každá třída má čítač."},
        {"La licencia es válida.", "Licence je platná."},
        {"La condición es falsa.", "Podmínka je nepravdivá."},
        {"Las credenciales son inválidas.", "Pověření jsou neplatná."},
        {"Sobrescribir el archivo.", "Přepsat soubor."},
        {"Los errores serán ignorados.", "Chyby budou ignorovány."},
        {"Hay errores en el archivo.", "Jsou chyby v souboru."},
        {"Si hay un error, el programa termina.", "Pokud je chyba, program skončí."},
        {"No hay espacio.", "Není prostor."},
        {"Hay que cerrar el archivo.", "Je třeba zavřít soubor."},
        // "usted" is addressed in the second person plural, also unsaid
        // before the reader's deed; a noun after a verb with an object is
        // that object, not a late subject.
        {"Usted ha introducido una contraseña.", "Zadali jste heslo."},
        {"Ha introducido una contraseña.", "Zadali jste heslo."},
        // An indicative before another verb's subjunctive of the same spelling.
        {"El programa crea un archivo.", "Program vytváří soubor."},
        {"Faltan dos archivos.", "Chybějí dva soubory."},
        {"Ha fallado la conexión.", "Selhalo připojení."},
        {"Tienes que cerrar el archivo.", "Musíš zavřít soubor."},
        // A past with "se" before a count from five; "hacer clic"; fixed
        // phrases of any text.
        {"Se copiaron cinco archivos.", "Bylo zkopírováno pět souborů."},
        {"Haga clic en el botón.", "Klikněte na tlačítko."},
        {"Lo siento, las conexiones aún no son posibles.", "Je mi líto, připojení ještě nejsou možná."},
        // A sense of two words ("znovu načíst") keeps its adverb in every form.
        {"La página recargada.", "Znovu načtená stránka."},
        {"La página está recargada.", "Stránka je znovu načtena."},
        {"Error recargando la página.", "Chyba při znovu načtení stránky."},
        // A gerund alone names what goes on.
        {"Leyendo el archivo.", "Čtení souboru."},
        {"No se encuentra el archivo.", "Nenachází se soubor."},
        // A determiner takes the Czech noun's gender.
        {"Esta orden está obsoleta.", "Tento příkaz je zastaralý."},
        // "sin" and "a" after a noun take the verbal noun.
        {"Sin comprimir el archivo.", "Bez komprimování souboru."},
        {"El archivo a guardar.", "Soubor k uložení."},
        // "be" before its subject, the future of "there is", "se necesita".
        {"Está desactivada la opción.", "Je deaktivována volba."},
        {"Habrá errores.", "Budou chyby."},
        {"Se necesita eliminar paquetes.", "Je třeba smazat balíky."},
        // "si" ("if") stays first.
        {"Si existe el archivo, se borra.", "Pokud existuje soubor, vymaže se."},
        // A verb of wanting asks the reader, its infinitive stays a verb
        // ("continuar": poslední through "last").
        {"¿Desea continuar?", "Přejete si pokračovat?"},
        {"Puede continuar.", "Můžete pokračovat."},
        // The compound passive after its subject; "que" after a verb; a noun
        // after a possessive or a preposition.
        {"Para uso interno.", "Pro vnitřní použití."},
        {"El archivo ha sido eliminado.", "Soubor byl smazán."},
        {"Esto indica que el archivo no existe.", "To ukazuje, že soubor neexistuje."},
        {"Su uso es peligroso.", "Jeho použití je nebezpečné."},
        {"Una sola cadena.", "Jediný řetězec."},
        // An adjective after a noun and its bare "de" complement is the
        // head's when it judges it or its ending says so; else the nearer noun's.
        {"Formato de fecha no válido.", "Neplatný formát data."},
        {"Nombre de archivo vacío.", "Prázdné jméno souboru."},
        {"La lista de archivos modificados.", "Seznam změněných souborů."},
        {"Nombre PID no válido.", "Jméno PID neplatné."},
        // Past the noun's other adjectives, or an adverb: one word
        // ("nedostupný"), agreeing with the noun it tells about.
        {"Coprocesador de punto flotante no disponible.", "Nedostupný koprocesor plovoucího bodu."},
        {"Recurso temporalmente no disponible.", "Zdroj dočasně nedostupný."},
        {"Archivos temporalmente no disponibles.", "Soubory dočasně nedostupné."},
        {"No se encuentra en un archivo temporal no válido.", "Nenachází se v dočasném neplatném souboru."},
        // A negated verb with its own reflexive after its subject: the
        // clitic stands second; opening the clause, it follows the verb.
        {"El formato no parece válido.", "Formát se nezdá platný."},
        {"No parece válido.", "Nezdá se platný."},
        // "una" after "al menos" is the numeral, in its noun's gender and case.
        {"Hay al menos una contraseña.", "Je alespoň jedno heslo."},
        {"Hay al menos una tabla.", "Je alespoň jedna tabulka."},
        {"Tiene al menos una tabla.", "Máte alespoň jednu tabulku."},
        {"Por lo menos un error.", "Alespoň jedna chyba."},
        // A plural whose singular alone bears the written accent keeps its
        // number ("particiones" under "partición").
        {"La lista de particiones.", "Seznam oddílů."},
        {"Dos particiones.", "Dva oddíly."},
        {"Las sesiones están cerradas.", "Relace jsou zavřeny."},
        // A past with "se" after its subject, or with none named, is a
        // passive too.
        {"Los ficheros se han omitido.", "Soubory byly vynechány."},
        {"La tabla se ha borrado.", "Tabulka byla vymazána."},
        {"Se han omitido.", "Byly vynechány."},
        {"La ruta es inválida.", "Cesta je neplatná."},
        {"El programa desbordó la memoria.", "Program přeplnil paměť."},
        {"Leer el fichero línea por línea.", "Číst soubor řádek po řádku."},
        {"El fichero no puede abrirse.", "Soubor nelze otevřít."},
        {"Un error al final del fichero.", "Chyba na konci souboru."},
        {"Hay demasiados ficheros abiertos.", "Je příliš mnoho otevřených souborů."},
        // Object pronouns of the first and second person after the verb:
        // the accusative, the dative the verb governs, the reflexive of the
        // verb's own person.
        {"Te veo mañana.", "Vidím tě zítra."},
        {"Nos ayudan.", "Pomáhají nám."},
        {"Te escribo mañana.", "Píšu ti zítra."},
        {"Nos vemos mañana.", "Vidíme se zítra."},
        {"Lo compro.", "Koupím ho."},
        // A future says one act to come: the perfective; "estar" too.
        {"Leerá el libro.", "Přečte knihu."},
        {"El fichero estará vacío.", "Soubor bude prázdný."},
        // Compound prepositions; "antes de" and an infinitive: "před" and
        // the verbal noun's instrumental.
        {"Leo el libro antes de dormir.", "Čtu knihu před spaním."},
        {"La casa está lejos del mar.", "Dům je daleko od moře."},
        {"Leo después de la cena.", "Čtu po večeři."},
        // "en" before a count of a unit of time: "za".
        {"El programa termina en tres días.", "Program končí za tři dny."},
        {"Leo el libro en una semana.", "Čtu knihu za týden."},
        // A negated infinitive is the imperfective; "hubo" is "byl" agreeing
        // with what there was; "přijmout" has its forms.
        {"No abrir el archivo.", "Neotevírat soubor."},
        {"Hubo un error.", "Byla chyba."},
        {"No hubo errores.", "Nebyly chyby."},
        {"El programa no admite esta opción.", "Program nepřijímá tuto volbu."},
        // A message opening with a participle before its noun: the short
        // passive agreeing with the noun; verbs of computing.
        {"Eliminados dos archivos.", "Smazány dva soubory."},
        {"Encontrado un error.", "Nalezena chyba."},
        {"No se pudo decodificar el flujo.", "Nepodařilo se dekódovat tok."},
        // An attempt by nobody named, at one act: the perfective.
        {"Se intentó abrir el archivo.", "Byl učiněn pokus otevřít soubor."},
        {"Se ha intentado leer un archivo vacío.", "Byl učiněn pokus přečíst prázdný soubor."},
        {"Se intentó una conexión.", "Byl učiněn pokus o připojení."},
        {"No se pudo llevar a cabo la operación.", "Nepodařilo se provést operaci."},
        // A request for authentication: what it is for comes first.
        {"Se requiere autenticación para crear un usuario.",
         "Pro vytvoření uživatele je vyžadováno ověření."},
        {"Necesita autenticarse para reiniciar el sistema.",
         "Pro restartování systému je vyžadováno ověření."},
        {"El servidor requiere autenticación.", "Server vyžaduje ověření."},
        {"Para activar o desactivar la red.", "Pro aktivování nebo deaktivování sítě."},
        {"Clave privada.", "Soukromý klíč."}}},
      {"IT",
       TRN_ITALIAN_PAIR_ON != 0,
       {{"parla", "S", "parlare"},
        {"parlato", "Dp", "parlare"},
        {"hanno", "0", "avere"},
        {"libri", "S", "libro"},
        {"nuova", "Af", "nuovo"},
        {"puntatori", "S", "puntatore"},
        {"scaduto", "Dp", "scadere"}},
       {{"La casa è grande.", "Dům je velký."},
        {"Il libro è nuovo.", "Kniha je nová."},
        {"Il cane beve acqua.", "Pes pije vodu."},
        {"Parliamo.", "Mluvíme."},
        {"Ho parlato.", "Mluvil jsem."},
        {"Non parlo.", "Nemluvím."},
        {"Impossibile leggere il file.", "Nelze přečíst soubor."},
        {"Posso leggere il file.", "Mohu číst soubor."},
        {"Deve leggere il file.", "Musí číst soubor."},
        {"Non lo vedo.", "Nevidím ho."},
        {"La dimensione dell’immagine.", "Velikost obrazu."},
        {"Il file è troppo grande.", "Soubor je příliš velký."},
        // Participles whose own entries are other words ("visto": poněvadž,
        // "letto": postel) are their verbs' after "avere".
        {"L'ho visto.", "Viděl jsem ho."},
        {"Non ho letto il libro.", "Nečetl jsem knihu."},
        {"La stringa è vuota.", "Řetězec je prázdný."},
        {"Il comando è obsoleto.", "Příkaz je zastaralý."},
        {"Premere il tasto per continuare.", "Stiskněte klávesu pro pokračování."},
        // "devono" is "dovere"'s, not a loan word's plural.
        {"I ragazzi devono leggere.", "Chlapci musejí číst."},
        {"Maria ha letto il suo libro.", "Maria četla svoji knihu."},
        {"Maria legge il libro.", "Maria čte knihu."},
        {"Si è verificato un errore.", "Došlo k chybě."},
        // "più" grades its adjective; after "non" it says "no longer".
        {"Scegliere una password più corta.", "Vyberte kratší heslo."},
        {"Il file non è più valido.", "Soubor už není platný."},
        {"Il file è più grande di 10 MB.", "Soubor je větší než 10 MB."},
        {"Una chiave più lunga della password.", "Delší klíč než heslo."},
        {"Questa è una combinazione di due file.", "To je kombinace dvou souborů."},
        {"Impossibile leggere o disabilitare il file.", "Nelze přečíst nebo vypnout soubor."},
        {"Il file non può essere letto.", "Soubor nelze číst."},
        {"Non è stato possibile aprire il file.", "Nepodařilo se otevřít soubor."},
        {"Errore leggendo il file.", "Chyba při čtení souboru."},
        {"La tabella che hai scelto.", "Tabulka, kterou jsi vybral."},
        {"Il programma che legge il file.", "Program, který čte soubor."},
        {"Vengono installati i pacchetti.", "Nainstalují se balíky."},
        {"Il programma sarà installato.", "Program bude nainstalován."},
        // Nouns spelt alike in both numbers take it from the word before.
        {"Copia i file nella cartella.", "Kopíruje soubory ve složce."},
        {"Le città sono grandi.", "Města jsou velká."},
        {"I vecchi file sono qui.", "Staré soubory jsou tady."},
        {"Il file è grande.", "Soubor je velký."},
        {"Ci sono due errori.", "Jsou dvě chyby."},
        {"Devo dire la verità.", "Musím říct pravdu."},
        {"Non c'è spazio.", "Není prostor."},
        {"È necessario chiudere il file.", "Je nutné zavřít soubor."},
        // Frequent words of program messages whose senses through English
        // lead astray ("licence": povolení, "search": výzkum), words no
        // dictionary gives, and prepositions joined with an article.
        {"La licenza è valida.", "Licence je platná."},
        {"La ricerca è finita.", "Hledání je skončeno."},
        {"I puntatori non sono validi.", "Ukazatelé nejsou platní."},
        {"Ulteriori informazioni.", "Další informace."},
        {"Leggere i dati dal file.", "Čtěte data od souboru."},
        {"Il file sui dischi.", "Soubor na discích."},
        {"Questa chiave non è valida.", "Tento klíč není platný."},
        {"La tabella deve essere aggiornata.", "Tabulka musí být aktualizována."},
        // "sono": they are, unless a singular word or "io" says I am.
        {"Sono pronti.", "Jsou připravení."},
        {"Sono pronto.", "Jsem připravený."},
        {"I file dovrebbero essere cancellati.", "Soubory by měly být vymazány."},
        {"Il file da installare.", "Soubor k nainstalování."},
        {"Senza leggere il file.", "Bez čtení souboru."},
        {"Ci saranno errori.", "Budou chyby."},
        {"Sono malato.", "Jsem nemocný."},
        // An infinitive opening a sentence is an instruction, unless a verb
        // of its own follows it.
        {"Aprire il file richiede tempo.", "Otevřít soubor vyžaduje čas."},
        // "nel" with an infinitive, "durante" with a noun of an act: "při".
        {"Errore nello scrivere il file.", "Chyba při psaní souboru."},
        {"Errore durante l'installazione del pacchetto.", "Chyba při instalaci balíku."},
        {"Dormo durante la notte.", "Spím během noci."},
        // Compound prepositions, also with the article joined to "di".
        {"Il programma funziona all'interno del sistema.", "Program pracuje uvnitř systému."},
        {"Usare il file invece della cartella.", "Použijte soubor místo složky."},
        {"Il file system è danneggiato.", "Systém souborů je poškozený."},
        // Without a verb, "non" and a participle after a noun: "není" and
        // the short participle agreeing with the noun.
        {"Formato non supportato.", "Formát není podporován."},
        {"La cartella non trovata.", "Složka není nalezena."},
        // The head's adjective after "di" and a bare noun goes before the head.
        {"Nome di file non valido.", "Neplatné jméno souboru."},
        {"Tipo di dati sconosciuto.", "Neznámý typ dat."},
        // "non" and an adjective after a name in capitals: "ne-" at once, in
        // the gender of the noun before the name.
        {"Valore TTL non valido.", "Hodnota TTL neplatná."},
        {"Codice DNS non valido.", "Kód DNS neplatný."},
        {"Classe di DNS non valida.", "Neplatná třída DNS."},
        {"Risorsa temporaneamente non disponibile.", "Zdroj dočasně nedostupný."},
        // "N non riuscito" without a verb: N failed, "selhal" agreeing with
        // the head noun, not the nearest.
        {"Ricerca del nome dell'host non riuscita.", "Hledání jména hosta selhalo."},
        {"Inizializzazione della libreria non riuscita.", "Inicializace knihovny selhala."},
        {"Aggiornamenti non riusciti.", "Aktualizace selhaly."},
        // A second person singular opening a message is a command: the
        // infinitive; in a question it stays.
        {"Apri il file.", "Otevřít soubor."},
        {"Scegli un file.", "Vybrat soubor."},
        {"Apri il file?", "Otevřeš soubor?"},
        // A verb of an undoing prefix; a count in digits.
        {"Disattivare il file.", "Deaktivujte soubor."},
        {"Ho 3 file.", "Mám 3 soubory."},
        // "Deve", "Può" opening a message before the reader's deed speak to
        // "Lei"; before a state not.
        {"Deve specificare un file.", "Musíte určit soubor."},
        {"Può selezionare un file.", "Můžete vybrat soubor."},
        {"Deve essere un numero.", "Musí být číslo."},
        // The compound passive after its subject.
        {"Il file è stato eliminato.", "Soubor byl smazán."},
        {"La connessione non è stata chiusa.", "Připojení nebylo zavřeno."},
        // Before its subject too, not the reflexive past ("Našel se").
        {"È stato trovato un parametro.", "Byl nalezen parametr."},
        {"Non è stato salvato il file.", "Nebyl uložen soubor."},
        {"Sono stati trovati due file.", "Byly nalezeny dva soubory."},
        {"È stata ricevuta una risposta.", "Byla přijata odpověď."},
        // The singular "alcuno" after a negation is "žádný".
        {"Non è stato trovato alcun file.", "Nebyl nalezen žádný soubor."},
        {"Non ha alcun effetto.", "Nemá žádný účinek."},
        {"Almeno una tabella.", "Alespoň jedna tabulka."},
        {"Solo una stringa può essere fornita.", "Jen jeden řetězec lze poskytnout."},
        // Object pronouns of the first and second person after the verb.
        {"Vi ringrazio.", "Děkuji vám."},
        {"Non ti vedo.", "Nevidím tě."},
        {"Ti scrivo domani.", "Píšu ti zítra."},
        {"Ci vediamo domani.", "Vidíme se zítra."},
        {"Ci sono tre file.", "Jsou tři soubory."},
        // A future says one act to come: the perfective.
        {"Leggerò il libro.", "Přečtu knihu."},
        {"Ti chiamerò domani.", "Zavolám ti zítra."},
        // Compound prepositions, also with the article joined to their last
        // word; "prima di" and an infinitive: "před" and the verbal noun.
        {"Chiudere la finestra prima di stampare il documento.", "Zavřete okno před vytisknutím dokumentu."},
        {"La casa è lontano dal mare.", "Dům je daleko od moře."},
        // "fra", "in" before a count of a unit of time: "za".
        {"Il programma finisce fra tre giorni.", "Program končí za tři dny."},
        {"Leggo il libro in una settimana.", "Čtu knihu za týden."},
        // A negated infinitive is the imperfective; "c'è stato", "c'erano":
        // "byl" agreeing with what there was.
        {"Non mostrare le informazioni.", "Neukazovat informace."},
        {"C'è stato un errore.", "Byla chyba."},
        {"C'erano due problemi.", "Byly dva problémy."},
        // A present participle after its noun, also in the plural, agrees in
        // the case the preposition before the noun governs.
        {"Termina con un codice indicante il successo.", "Ukončuje s kódem ukazujícím úspěch."},
        {"Cerco nelle tabelle contenenti i dati.", "Hledám v tabulkách obsahujících data."},
        // A message opening with a participle before its noun: the short
        // passive agreeing with the noun.
        {"Trovato un file.", "Nalezen soubor."},
        {"Trovati due file.", "Nalezeny dva soubory."},
        {"Creata una nuova cartella.", "Vytvořena nová složka."},
        {"ICU non supportato.", "ICU není podporován."},
        // A request for authentication: what it is for comes first.
        {"Autenticazione richiesta per creare un utente.", "Pro vytvoření uživatele je vyžadováno ověření."},
        {"È richiesta l'autenticazione per modificare la configurazione.",
         "Pro upravení konfigurace je vyžadováno ověření."},
        {"Si è tentato di aprire il file.", "Byl učiněn pokus otevřít soubor."},
        // A participle adjective's feminine, spelt as a verb form too.
        {"Tabella danneggiata.", "Poškozená tabulka."},
        // The subjunctive of "essere" says the present; "sia ... sia" is
        // "jak ... tak".
        {"Verificare che il file sia valido.", "Ověřit, že soubor je platný."},
        {"Controllare che i file siano validi.", "Kontrolovat, že soubory jsou platné."},
        {"Può essere specificata sia come relativa sia come assoluta.",
         "Lze určit jak jako relativní tak jako absolutní."}}},
  };
  return pairs;
}

class RomancePairs : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    if (!Pair().built) GTEST_SKIP() << Pair().code << "-CZ is switched off in this build";
    TRN_REQUIRE_STARTER_PAIR();
    ASSERT_TRUE(fs::exists(StarterPairFolder() / (std::string(Pair().code) + "CZ.DBF")))
        << Pair().code << "-CZ was not built in " << StarterPairFolder();
  }
  const RomancePair& Pair() const { return Pairs()[GetParam()]; }
};

std::string Cp1252(const char* utf8) { return Utf8ToCodePage(utf8, "CP1252"); }

TEST_P(RomancePairs, TheLexiconAnalysesFormsToTheirLemmas) {
  ASSERT_EQ(InitMorphology(Pair().code, (StarterPairFolder() / "MORPH.DAT").string(), 0), 1) << MorphologyError();
  SetReverseDirection(0);
  SelectLexicon(2);
  for (const AnalysisCase& c : Pair().analyses) {
    const std::string wanted = std::string("*") + c.tag + "*";
    const std::string lemma = "," + Cp1252(c.lemma) + ",";
    bool found = false;
    std::string all;
    for (const std::string& line : Analyses(Cp1252(c.word))) {
      all += CodePageToUtf8(line, "CP1252") + " | ";
      if (line.find(wanted) == std::string::npos) continue;
      found = found || ("," + line.substr(line.rfind('*') + 1) + ",").find(lemma) != std::string::npos;
    }
    EXPECT_TRUE(found) << c.word << " " << c.tag << " " << c.lemma << ": " << all;
  }
  EXPECT_TRUE(Analyses("xqzt").empty());
  FreeMorphology();
}

// The relative pronouns take the gender of the Czech noun they follow.
TEST_P(RomancePairs, CzechNounsTellTheirGender) {
  ASSERT_EQ(InitMorphology(Pair().code, (StarterPairFolder() / "MORPH.DAT").string(), 0), 1)
      << MorphologyError();
  struct Case {
    const char* noun;  // UTF-8
    CzechGender gender;
  } cases[] = {{"soubor", CzechGender::kInanimate},
               {"tabulka", CzechGender::kFeminine},
               {"uživatel", CzechGender::kAnimate},
               {"okno", CzechGender::kNeuter}};
  for (const Case& c : cases) {
    const std::string noun = Utf8ToCodePage(c.noun, "CP1250");
    CzechGender gender = CzechGender::kNeuter;
    EXPECT_TRUE(CzechNounGender(noun, gender)) << c.noun;
    EXPECT_EQ(gender, c.gender) << c.noun;
    EXPECT_TRUE(CzechNounHasGender(noun, c.gender)) << c.noun;
  }
  EXPECT_FALSE(CzechNounHasGender("tabulka", CzechGender::kNeuter));
  // No noun, no gender.
  CzechGender gender = CzechGender::kNeuter;
  EXPECT_FALSE(CzechNounGender("rychle", gender));
  EXPECT_FALSE(CzechNounHasGender("rychle", CzechGender::kNeuter));
  EXPECT_FALSE(CzechNounHasGender("", CzechGender::kInanimate));
  FreeMorphology();
}

// Senses the English-Czech dictionary gave no class take the class of
// their Czech word's lemma.
TEST(RomanceSenseClasses, CzechWordsTellTheirClass) {
  ASSERT_EQ(InitMorphology("EN", (StarterPairFolder() / "MORPH.DAT").string(), 0), 1) << MorphologyError();
  SetReverseDirection(0);
  SelectLexicon(1);
  struct Case {
    const char* sense;  // UTF-8
    const char* wanted;
  } cases[] = {
      {"kráva", "A"},
      {"soubor", "A"},
      {"velký", "B"},
      {"podporovat", "C"},
      {"rychle", "P"},
      // A note is left out; a verb opens a sense of several words, a noun
      // ends one.
      {"soubor (počítač)", "A"},
      {"vrátit zpět", "C"},
      {"hlavní město", "A"},
      // A preposition beside its noun reading, an unknown word, nothing: no
      // class.
      {"mimo", ""},
      {"xqzt", ""},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CzechSenseClass(Utf8ToCodePage(c.sense, "CP1250")), c.wanted) << c.sense;
  FreeMorphology();
}

TEST_P(RomancePairs, TranslatesSentencesIntoCzech) {
  ExpectPairTranslations(std::string(Pair().code) + "-CZ", Pair().sentences);
}

INSTANTIATE_TEST_SUITE_P(FrenchSpanishItalian, RomancePairs, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(Pairs()[info.param].code);
                         });

}  // namespace
