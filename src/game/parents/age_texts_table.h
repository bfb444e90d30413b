// The age gate's own texts in the six languages that have them; every other language uses
// English.
#pragma once

#include <array>
#include <string_view>

namespace wk::game {

struct AgeTexts {
  std::string_view lang;
  std::string_view explanation;
  std::string_view confirm;
  std::string_view privacy;
  std::string_view year;
  std::string_view ok;
  std::string_view cancel;
};

inline constexpr std::array<AgeTexts, 7> age_texts{{
    {"en",
     "Before your kids begin playing, we require an adult to configure the appropriate setting. "
     "Please select your birth year to confirm your status as an adult.",
     "Confirm", "Privacy policy", "Year", "OK", "Cancel"},
    {"de",
     "Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die "
     "entsprechenden Einstellungen vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren "
     "Status als Erwachsener zu bestätigen.",
     "Bestätigen", "Datenschutzerklärung", "Jahr", "OK", "Abbrechen"},
    {"es",
     "Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la "
     "configuración apropiada. Por favor, seleccione su año de nacimiento para confirmar su "
     "estatus de adulto.",
     "Confirmar", "Políticas de privacidad", "Año", "OK", "Cancelar"},
    {"fr",
     "Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les "
     "paramètres appropriés. Veuillez sélectionner votre année de naissance pour confirmer votre "
     "statut d'adulte.",
     "Confirmer", "Politique de confidentialité", "Année", "D'accord", "Annuler"},
    {"it",
     "Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri "
     "l'impostazione appropriata. Seleziona il tuo anno di nascita per confermare il tuo status "
     "di adulto.",
     "Conferma", "Informativa privacy", "Anno", "OK", "Annulla"},
    {"pl",
     "Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie "
     "ustawienia. Proszę wybrać rok urodzenia, aby potwierdzić swój status dorosłego.",
     "Potwierdź", "Polityka prywatności", "Rok", "OK", "Anuluj"},
    {"pt",
     "Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração "
     "apropriada. Por favor, selecione seu ano de nascimento para confirmar seu status de "
     "adulto.",
     "Confirmar", "Política de privacidade", "Ano", "OK", "Cancelar"},
}};

constexpr const AgeTexts& age_texts_for(std::string_view lang) {
  for (const AgeTexts& t : age_texts)
    if (t.lang == lang) return t;
  return age_texts[0];
}

}  // namespace wk::game
