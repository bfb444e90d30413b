// The privacy policy and the terms of use, shipped with the game as pages of its own in every
// language: the asset kit writes them into the data folder ("pages/privacy_de.html"), and the
// parents' area and the age screen open them there. They say what the game really does: it
// keeps a few small files on the device and sends nothing anywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/language/interface_texts_table.h"

namespace wk::game {

// One language's row. The fields are views, so a row owns no text and copying it copies only
// pointers and lengths; the characters must outlive it, which string literals do. The rows below
// fill the fields by position, and all five have the same type, so the compiler accepts two
// sentences in the wrong order. A field left off the end of a row becomes an empty view without an
// error. Keep the order here and in every row the same, and when adding a field in the middle, add
// its text at that place in each row.
struct PolicyTexts {
  std::string_view lang;
  std::string_view kept;     // what the game keeps, and where
  std::string_view nothing;  // that nothing leaves the device
  std::string_view play;     // who may play
  std::string_view as_is;    // no warranty; an adult nearby
};

// Neighbouring literals are joined with nothing between them, so a piece that ends between two
// words carries the space itself: "eine " and "Markierung" make "eine Markierung", while the
// Japanese pieces need none. Only a comma ends a field; one lost between two sentences would merge
// them and move the rest of the row up by one. The array's length is fixed by
// interface_language_count: a row too many does not compile, and a row too few leaves the last one
// with empty views, whose lang equals no code that has letters. The views count bytes, not
// characters.
inline constexpr std::array<PolicyTexts, interface_language_count> policy_texts{{
    {"ru",
     "Игра хранит только на этом устройстве несколько небольших файлов: свои настройки, отметку о "
     "первом запуске, положение окна и журнал того, как в неё играют.",
     "Ничего никуда не отправляется. Здесь нет рекламы, учётных записей и слежки; игра выходит в "
     "интернет, только чтобы скачать выбранный вами языковой пакет.",
     "Вы можете играть в эту игру всей семьёй для собственного удовольствия.",
     "Игра предоставляется как есть, без каких-либо гарантий. Пожалуйста, пусть дети играют рядом "
     "со взрослым."},
    {"en",
     "The game keeps a few small files on this device only: its settings, a mark of its first "
     "start, its window's place and a log of how it is played.",
     "Nothing is sent anywhere. There is no advertising, no account and no tracking; the game goes "
     "online only to download a language pack you choose.",
     "You may play this game with your family for your own enjoyment.",
     "It comes as it is, without warranty. Please let children play with an adult nearby."},
    {"ar",
     "تحتفظ اللعبة ببضعة ملفات صغيرة على هذا الجهاز فقط: إعداداتها، وعلامة تشغيلها الأول، ومكان "
     "نافذتها، وسجلّ بطريقة اللعب.",
     "لا يُرسَل أي شيء إلى أي مكان. لا إعلانات ولا حسابات ولا تتبّع؛ ولا تتصل اللعبة بالإنترنت إلا "
     "لتنزيل حزمة اللغة التي تختارها.",
     "يمكنك أن تلعب هذه اللعبة مع عائلتك للاستمتاع الشخصي.",
     "تُقدَّم اللعبة كما هي، دون أي ضمان. يُرجى أن يلعب الأطفال بقرب شخص بالغ."},
    {"de",
     "Das Spiel speichert nur auf diesem Gerät ein paar kleine Dateien: seine Einstellungen, eine "
     "Markierung des ersten Starts, die Lage seines Fensters und ein Protokoll des Spielens.",
     "Es wird nichts irgendwohin gesendet. Es gibt keine Werbung, kein Konto und kein Tracking; "
     "das "
     "Spiel geht nur online, um ein Sprachpaket zu laden, das Sie auswählen.",
     "Sie dürfen dieses Spiel mit Ihrer Familie zum eigenen Vergnügen spielen.",
     "Es wird so bereitgestellt, wie es ist, ohne Gewähr. Bitte lassen Sie Kinder nur in der Nähe "
     "eines Erwachsenen spielen."},
    {"es",
     "El juego guarda solo en este dispositivo unos pocos archivos pequeños: sus ajustes, una "
     "marca "
     "de su primer inicio, la posición de su ventana y un registro de cómo se juega.",
     "No se envía nada a ningún sitio. No hay publicidad, ni cuentas, ni seguimiento; el juego "
     "solo "
     "se conecta para descargar el paquete de idioma que usted elija.",
     "Puede jugar a este juego con su familia para su propio disfrute.",
     "Se ofrece tal cual, sin garantía. Por favor, deje que los niños jueguen con un adulto "
     "cerca."},
    {"fa",
     "بازی فقط چند فایل کوچک را روی همین دستگاه نگه می‌دارد: تنظیماتش، "
     "نشانه‌ی "
     "اولین "
     "اجرا، "
     "جای "
     "پنجره‌اش و گزارشی از نحوه‌ی بازی.",
     "هیچ چیزی به هیچ جا فرستاده نمی‌شود. تبلیغ، حساب کاربری و ردیابی وجود "
     "ندارد؛ "
     "بازی "
     "فقط "
     "برای "
     "دانلود بسته‌ی زبانی که انتخاب می‌کنید به اینترنت "
     "وصل "
     "می‌شود.",
     "می‌توانید این بازی را برای سرگرمی خودتان با "
     "خانواده "
     "بازی "
     "کنید.",
     "بازی همان‌طور که هست و بدون هیچ ضمانتی ارائه می‌شود. لطفاً بگذارید کودکان "
     "در "
     "کنار "
     "یک "
     "بزرگسال "
     "بازی کنند."},
    {"fr",
     "Le jeu conserve seulement sur cet appareil quelques petits fichiers : ses réglages, une "
     "marque de son premier lancement, la place de sa fenêtre et un journal de la façon dont on y "
     "joue.",
     "Rien n’est envoyé nulle part. Il n’y a ni publicité, ni compte, ni pistage ; le jeu ne se "
     "connecte que pour télécharger le pack de langue que vous choisissez.",
     "Vous pouvez jouer à ce jeu en famille, pour votre propre plaisir.",
     "Il est fourni tel quel, sans garantie. Laissez de préférence les enfants jouer près d’un "
     "adulte."},
    {"he",
     "המשחק שומר רק במכשיר הזה כמה קבצים קטנים: ההגדרות שלו, סימון של ההפעלה הראשונה, מיקום החלון "
     "שלו ויומן של אופן המשחק.",
     "שום דבר לא נשלח לשום מקום. אין פרסומות, אין חשבון ואין מעקב; המשחק מתחבר לאינטרנט רק כדי "
     "להוריד חבילת שפה שבחרתם.",
     "מותר לכם לשחק במשחק הזה עם המשפחה להנאתכם.",
     "המשחק ניתן כמות שהוא, ללא אחריות. אנא תנו לילדים לשחק ליד מבוגר."},
    {"hi",
     "यह गेम केवल इसी डिवाइस पर कुछ छोटी फ़ाइलें रखता है: अपनी सेटिंग, पहली बार चलने का निशान, अपनी "
     "विंडो की जगह और खेलने के तरीके का एक लॉग।",
     "कुछ भी कहीं नहीं भेजा जाता। न विज्ञापन हैं, न खाता, न ट्रैकिंग; गेम केवल आपकी चुनी हुई भाषा का पैक "
     "डाउनलोड करने के लिए ऑनलाइन जाता है।",
     "आप यह गेम अपने परिवार के साथ अपने आनंद के लिए खेल सकते हैं।",
     "यह जैसा है वैसा ही दिया जाता है, बिना किसी वारंटी के। कृपया बच्चों को किसी बड़े के पास खेलने दें।"},
    {"id",
     "Game ini hanya menyimpan beberapa berkas kecil di perangkat ini: pengaturannya, tanda saat "
     "pertama dijalankan, letak jendelanya, dan catatan cara memainkannya.",
     "Tidak ada yang dikirim ke mana pun. Tidak ada iklan, akun, atau pelacakan; game ini hanya "
     "terhubung ke internet untuk mengunduh paket bahasa yang Anda pilih.",
     "Anda boleh memainkan game ini bersama keluarga untuk kesenangan sendiri.",
     "Game ini disediakan apa adanya, tanpa jaminan. Biarkan anak-anak bermain dengan orang dewasa "
     "di dekatnya."},
    {"it",
     "Il gioco conserva solo su questo dispositivo alcuni piccoli file: le sue impostazioni, un "
     "segno del primo avvio, la posizione della sua finestra e un registro di come si gioca.",
     "Nulla viene inviato da nessuna parte. Non ci sono pubblicità, account o tracciamento; il "
     "gioco "
     "va online solo per scaricare il pacchetto lingua che scegli.",
     "Puoi giocare a questo gioco con la tua famiglia per il tuo divertimento.",
     "Viene fornito così com’è, senza garanzia. Lascia che i bambini giochino con un adulto "
     "vicino."},
    {"ja",
     "このゲームは、この端末の中だけに小さなファイルをいくつか保存します。設定、初めて起動した印、"
     "ウィンドウの位置、遊び方の記録です。",
     "どこにも何も送信しません。広告もアカウントも追跡もありません。インターネットにつなぐのは、"
     "選んだ言語パックをダウンロードするときだけです。",
     "このゲームは、ご家族で楽しむために遊ぶことができます。",
     "このゲームは現状のまま提供され、保証はありません。お子さまは大人のそばで遊ばせてください。"},
    {"ko",
     "이 게임은 이 기기에만 작은 파일 몇 개를 저장합니다: 설정, 처음 실행했다는 표시, 창의 위치, "
     "게임을 한 기록입니다.",
     "아무것도 어디로도 보내지 않습니다. 광고도 계정도 추적도 없으며, 게임은 선택한 언어 팩을 "
     "내려받을 때만 인터넷에 연결합니다.",
     "가족과 함께 즐기기 위해 이 게임을 할 수 있습니다.",
     "이 게임은 있는 그대로 제공되며 어떠한 보증도 없습니다. 아이들은 어른 곁에서 놀게 해 주세요."},
    {"pl",
     "Gra przechowuje tylko na tym urządzeniu kilka małych plików: swoje ustawienia, znacznik "
     "pierwszego uruchomienia, położenie okna i dziennik tego, jak się w nią gra.",
     "Nic nie jest nigdzie wysyłane. Nie ma reklam, kont ani śledzenia; gra łączy się z internetem "
     "tylko po to, by pobrać wybrany przez Ciebie pakiet językowy.",
     "Możesz grać w tę grę z rodziną dla własnej przyjemności.",
     "Gra jest udostępniana w takim stanie, w jakim jest, bez gwarancji. Niech dzieci bawią się w "
     "pobliżu dorosłego."},
    {"pt",
     "O jogo guarda apenas neste dispositivo alguns arquivos pequenos: suas configurações, uma "
     "marca do primeiro início, a posição da janela e um registro de como se joga.",
     "Nada é enviado para lugar nenhum. Não há publicidade, conta nem rastreamento; o jogo só se "
     "conecta para baixar o pacote de idioma que você escolher.",
     "Você pode jogar este jogo com a sua família para a sua própria diversão.",
     "Ele é oferecido como está, sem garantia. Deixe as crianças brincarem perto de um adulto."},
    {"ro",
     "Jocul păstrează doar pe acest dispozitiv câteva fișiere mici: setările sale, un semn al "
     "primei porniri, locul ferestrei și un jurnal al felului în care se joacă.",
     "Nu se trimite nimic nicăieri. Nu există reclame, conturi sau urmărire; jocul se conectează "
     "doar ca să descarce pachetul de limbă pe care îl alegeți.",
     "Puteți juca acest joc cu familia, pentru propria plăcere.",
     "Jocul este oferit așa cum este, fără garanție. Lăsați copiii să se joace lângă un adult."},
    {"th",
     "เกมนี้เก็บไฟล์เล็กๆ ไม่กี่ไฟล์ไว้ในอุปกรณ์นี้เท่านั้น ได้แก่ การตั้งค่า เครื่องหมายการเปิดครั้งแรก "
     "ตำแหน่งหน้าต่าง และบันทึกการเล่น",
     "ไม่มีการส่งข้อมูลใดๆ ออกไป ไม่มีโฆษณา ไม่มีบัญชี และไม่มีการติดตาม "
     "เกมจะเชื่อมต่ออินเทอร์เน็ตเฉพาะเมื่อดาวน์โหลดชุดภาษาที่คุณเลือกเท่านั้น",
     "คุณเล่นเกมนี้กับครอบครัวเพื่อความสนุกของคุณเองได้",
     "เกมนี้ให้ไว้ตามสภาพ โดยไม่มีการรับประกัน โปรดให้เด็กๆ เล่นใกล้ผู้ใหญ่"},
    {"tr",
     "Oyun yalnızca bu cihazda birkaç küçük dosya tutar: ayarları, ilk açılışının işareti, "
     "penceresinin yeri ve nasıl oynandığının kaydı.",
     "Hiçbir şey hiçbir yere gönderilmez. Reklam, hesap ya da izleme yoktur; oyun yalnızca "
     "seçtiğiniz dil paketini indirmek için internete bağlanır.",
     "Bu oyunu ailenizle kendi keyfiniz için oynayabilirsiniz.",
     "Oyun olduğu gibi, hiçbir garanti olmadan sunulur. Lütfen çocukların yanlarında bir "
     "yetişkinle "
     "oynamasını sağlayın."},
    {"uk",
     "Гра зберігає лише на цьому пристрої кілька невеликих файлів: свої налаштування, позначку "
     "першого запуску, положення вікна та журнал того, як у неї грають.",
     "Нічого нікуди не надсилається. Тут немає реклами, облікових записів і стеження; гра виходить "
     "в "
     "інтернет лише для того, щоб завантажити вибраний вами мовний пакет.",
     "Ви можете грати в цю гру всією родиною для власного задоволення.",
     "Гра надається як є, без жодних гарантій. Будь ласка, нехай діти грають поруч із дорослим."},
    {"vi",
     "Trò chơi chỉ lưu vài tệp nhỏ trên thiết bị này: cài đặt, dấu lần chạy đầu tiên, vị trí cửa "
     "sổ và nhật ký cách chơi.",
     "Không có gì được gửi đi đâu cả. Không có quảng cáo, tài khoản hay theo dõi; trò chơi chỉ kết "
     "nối mạng để tải gói ngôn ngữ bạn chọn.",
     "Bạn có thể chơi trò chơi này cùng gia đình để giải trí.",
     "Trò chơi được cung cấp nguyên trạng, không có bảo hành. Hãy để trẻ chơi khi có người lớn ở "
     "gần."},
    {"zh",
     "本游戏只在这台设备上保存几个小文件：它的设置、首次启动的标记、窗口的位置，以及游戏过程的记录"
     "。",
     "不会向任何地方发送任何内容。没有广告、没有账号、没有追踪；只有下载您选择的语言包时才会联网。",
     "您可以和家人一起玩这个游戏，自娱自乐。",
     "本游戏按原样提供，不作任何保证。请让孩子在大人身边玩。"},
}};

// Every language of the game has its pages, in the interface texts' column order.
constexpr bool policy_texts_follow_the_languages() {
  // The comparison goes by position and not by search, so having every code somewhere in the table
  // is not enough. If the "en" and "ar" rows changed places, the pass with i = 1 would meet "ar"
  // where the column order has "en" and the answer would be false at once. The match is exact, so
  // "EN" would fail as well. language_codes must have an entry for each row, because a read past
  // its end cannot be part of a constant expression.
  for (std::size_t i = 0; i < policy_texts.size(); ++i)
    if (policy_texts[i].lang != language_codes[i]) return false;
  // Reached only when each row's code has matched its column. The answer covers the codes alone:
  // whether a row's sentences are in that language, complete and in the right fields has to be
  // checked by reading them.
  return true;
}
// Checked while compiling, in each source file that includes this header, and it costs nothing
// when the game runs. It lets one column number serve both tables: column 3 is "de" in
// language_codes and in policy_texts, so code may take an index from one and use it in the other.
// A new language therefore needs its row here in the same change that adds its code, at the same
// position, or the build stops with this message.
static_assert(policy_texts_follow_the_languages(), "the policy pages miss or misorder a language");

// Which of the two documents a path is wanted for. policy_page_path asks only whether the value is
// privacy and gives the terms' name for anything else, so a third page added here would silently
// get the terms' path until that choice is extended too. The enum is scoped, so a plain number or
// a ParentsPage cannot be passed in its place by accident.
enum class PolicyPage { privacy, terms };

// The data-relative page of `page` in the language `code` (English for a code without pages).
inline std::string policy_page_path(PolicyPage page, std::string_view code) {
  // The code is turned into a column and back into a code, so the file name is built from the
  // table's own spelling and never from the caller's text. A code the game does not know thus ends
  // as a name with a known language in it, not as a path to a page that was never written. The
  // column must lie inside language_codes, since the index is not checked here. The view points
  // into that table, so `code` itself need not live longer than the call.
  const std::string_view lang = language_codes[interface_text_column(code)];
  // For the terms in "de" the pieces are "pages/terms_", "de" and ".html", giving
  // "pages/terms_de.html". The chosen prefix is wrapped in a std::string first because two plain
  // literals cannot be added, and the view is copied into one so that it can be appended. The
  // names must stay the same as those the asset kit writes, so a change of prefix or ending
  // belongs in both places. Nothing here looks whether the file exists; the caller gets a string
  // of its own and has to join it to the data folder.
  return std::string(page == PolicyPage::privacy ? "pages/privacy_" : "pages/terms_") +
         std::string(lang) + ".html";
}

}  // namespace wk::game
