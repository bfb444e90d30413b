// Hindi voice lines: every line of the English table said in Hindi, by the same name and in
// the same order, for espeak-ng's "hi" voice. Warm, simple words for three- to five-year-olds.
// Verb forms that do not depend on the child being a boy or a girl.
#pragma once

#include "game/frame/voice_lines_table.h"

namespace wk::game {

inline constexpr std::array<VoiceLineSpec, voice_lines.size()> voice_lines_hi{{
    // The menu: the greetings, the fairy's introduction of the doors, her door hint.
    {"greetings_3", "खिलौनों के कारखाने में स्वागत है!"},
    {"greetings_6", "फिर से नमस्ते! तुम्हें देखकर बहुत ख़ुशी हुई!"},
    {"game_8_enter",
     "बाएँ दरवाज़े के पीछे हम लकड़ी के खिलौने बनाते हैं। दाएँ दरवाज़े के पीछे हम मुलायम खिलौने सिलते हैं। कौन सा दरवाज़ा "
     "चुनें?"},
    {"game_3_and_8_choose_room", "किसी दरवाज़े को छुओ, और चलो खिलौना बनाएँ!"},

    // Solid toy choice: the master presents the toy.
    {"toys_robot_enter", "देखो, एक रोबोट! चलो, इसे साथ मिलकर बनाएँ।"},
    {"toys_ballerina_enter", "देखो, एक नन्ही बैलेरीना! चलो, इसे साथ मिलकर बनाएँ।"},
    {"toys_car_enter", "देखो, एक छोटी सी कार! ब्रूम! चलो, इसे बनाएँ।"},
    {"game_8_mg1_train", "देखो, एक रेलगाड़ी! छुक छुक! चलो, इसे बनाएँ।"},

    // Assembling: the task, then the fairy's hint for each detail.
    {"game_8_mg1_task1_repeat", "ट्रे से एक टुकड़ा उठाओ, और उसे खिलौने पर सही जगह पर रखो!"},
    {"toys_frame", "यह ढाँचा है। इसे उस आकार पर ले जाओ जहाँ यह ठीक बैठता है!"},
    {"toys_car_1", "यह रहा कार का पहिया! इसे वहाँ रखो जहाँ पहिया लगता है।"},
    {"toys_train_1", "यह रहा रेलगाड़ी का पहिया! इसे वहाँ रखो जहाँ पहिया लगता है।"},
    {"toys_robot_0", "चलो, रोबोट बनाना शुरू करें! यह टुकड़ा इसके आकार पर रखो।"},
    {"toys_robot_1", "यह रहा रोबोट का अगला टुकड़ा। यह कहाँ लगेगा?"},
    {"toys_robot_2", "रोबोट के लिए एक और टुकड़ा! इसे इसकी जगह पर ले जाओ।"},
    {"toys_robot_3", "यह टुकड़ा रोबोट का है। इसकी जगह ढूँढो!"},
    {"toys_robot_5", "आख़िरी टुकड़ा! इसे इसकी जगह पर रखो, और रोबोट तैयार है।"},
    {"toys_ballerina_0", "यह टुकड़ा बैलेरीना का है। इसे इसकी जगह पर ले जाओ!"},
    {"toys_ballerina_2", "यह रहा बैलेरीना का अगला टुकड़ा। यह कहाँ जाएगा?"},
    {"toys_ballerina_3", "बैलेरीना के लिए एक और टुकड़ा! इसे इसके आकार पर रखो।"},
    {"toys_ballerina_4", "बैलेरीना पर बने आकारों को देखो। यह टुकड़ा कहाँ लगेगा?"},
    {"toys_ballerina_5", "आख़िरी टुकड़ा! इसे इसकी जगह पर रखो, और बैलेरीना तैयार है।"},
    {"toys_car_3", "यह रहा कार का अगला टुकड़ा। इसे इसके आकार पर रखो!"},
    {"toys_car_4", "आख़िरी टुकड़ा! इसे इसकी जगह पर रखो, और कार तैयार है।"},
    {"toys_train_4", "यह रहा रेलगाड़ी का अगला टुकड़ा। यह कहाँ लगेगा?"},
    {"toys_train_5", "रेलगाड़ी के लिए एक और टुकड़ा! इसे इसकी जगह पर ले जाओ।"},
    {"toys_train_6", "यह टुकड़ा रेलगाड़ी का है। इसका आकार ढूँढो!"},
    {"toys_train_7", "रेलगाड़ी पर बने आकारों को देखो। यह टुकड़ा कहाँ जाएगा?"},
    {"toys_train_8", "यह रहा रेलगाड़ी का एक और टुकड़ा। इसे इसकी जगह पर रखो!"},
    {"toys_train_9", "आख़िरी टुकड़ा! इसे इसकी जगह पर रखो, और रेलगाड़ी तैयार है।"},

    // Painting.
    {"game_8_mg1_task2", "अब चलो रंग भरें! रंग की कटोरी को छुओ, फिर खिलौने को छूकर उसमें रंग भरो।"},
    {"game_8_mg1_task2_repeat", "कटोरी से एक रंग चुनो, फिर खिलौने के किसी हिस्से को छुओ।"},

    // Packaging, step by step, and the fairy's hint for each step.
    {"game_8_mg1_task3", "अब चलो खिलौने को पैक करें! तोहफ़े का एक डिब्बा चुनो, और उसे मेज़ पर रखो।"},
    {"game_8_mg1_task4", "अब खिलौने को डिब्बे में रखो।"},
    {"game_8_mg1_task5", "तोहफ़ा पूरा करने के लिए डिब्बे को दो बार छुओ!"},
    {"game_8_mg1_task3_repeat", "तोहफ़े का एक डिब्बा मेज़ पर ले जाओ।"},
    {"game_8_mg1_task4_repeat", "खिलौने को डिब्बे में रखो।"},
    {"game_8_mg1_task5_repeat", "डिब्बे को छुओ!"},

    // Stuffed toy choice: the master names the soft toy.
    {"game_8_mg2_bear", "आज हम एक मुलायम टेडी भालू बना रहे हैं!"},
    {"game_8_mg2_chicken", "आज हम एक नन्ही मुर्गी बना रहे हैं! कुड़-कुड़!"},
    {"game_8_mg2_elephant", "आज हम एक बड़ा, मुलायम हाथी बना रहे हैं!"},
    {"game_8_mg2_frog", "आज हम एक मज़ेदार मेंढक बना रहे हैं! टर्र-टर्र!"},
    {"game_8_mg2_giraffe", "आज हम एक लंबा जिराफ़ बना रहे हैं!"},
    {"game_8_mg2_hare", "आज हम लंबे कानों वाला एक रोएँदार खरगोश बना रहे हैं!"},
    {"game_8_mg2_parrot", "आज हम एक रंग-बिरंगा तोता बना रहे हैं!"},
    {"game_8_mg2_penguin", "आज हम एक नन्हा पेंगुइन बना रहे हैं!"},
    {"game_8_mg2_pig", "आज हम एक गुलाबी सूअर बना रहे हैं! घुर्र-घुर्र!"},

    // Fabric choice.
    {"game_8_mg2_fabric_selection", "हमारा खिलौना किस रंग का होगा? चलो, कपड़ा चुनें!"},
    {"game_8_mg2_fabric_selection_repeat", "रंग चुनने के लिए कपड़े के किसी रोल को छुओ।"},
    {"game_8_mg2_fabric_selection_right", "हाँ! बिल्कुल सही रंग!"},
    {"game_8_mg2_fabric_selection_wrong", "मज़ेदार रंग! इसे रख लो, या दूसरा आज़माओ।"},

    // Pattern and cutting.
    {"game_8_mg2_pattern_pulling_new", "काग़ज़ के टुकड़ों को कपड़े पर रखो। हर टुकड़ा अपने आकार पर जाता है।"},
    {"game_8_mg2_cut_the_pieces_new", "अब चलो काटें! किसी टुकड़े को छुओ, और कैंची उसे काट देगी।"},

    // Sewing.
    {"game_8_mg2_stitch_the_contour",
     "अब चलो सिलाई करें! सिलाई मशीन पर उँगली रखे रहो, जब तक खिलौना चारों ओर से सिल न जाए।"},
    {"game_8_mg2_stitch_the_contour_repeat", "सिलाई करने के लिए उँगली सिलाई मशीन पर रखे रहो।"},

    // Filling and decorating.
    {"game_8_mg2_fill_with_filler", "चलो, खिलौने को मुलायम बनाएँ! ऊन को खिलौने पर ले जाओ।"},
    {"game_8_mg2_fill_with_filler_repeat", "ऊन को खिलौने के अंदर रखो।"},
    {"game_8_mg2_decorate", "अब चलो खिलौने को सुंदर बनाएँ! इस पर कुछ प्यारा सा लगाओ।"},
    {"game_8_mg2_decorate_repeat", "इसे खिलौने पर लगाओ!"},

    // Praise when a stage is done.
    {"inspiration_yes_1", "शाबाश!"},
    {"inspiration_yes_2", "बहुत बढ़िया काम!"},
    {"inspiration_yes_3", "अद्भुत!"},
    {"inspiration_yes_4", "तुमने कर दिखाया! हुर्रे!"},
    {"inspiration_yes_5", "सुपर! यह बहुत प्यारा लग रहा है!"},
    {"inspiration_yes_6", "कितना सुंदर काम!"},
    {"inspiration_yes_7", "कमाल है!"},
    {"inspiration_yes_8", "तुम तो सच्चे खिलौना कारीगर हो!"},
    {"inspiration_yes_9", "देखो तुमने क्या बनाया!"},
    {"inspiration_yes_10", "मदद के लिए धन्यवाद!"},

    // The exit dialog's goodbyes.
    {"goodbye_1", "अलविदा! जल्दी वापस आना!"},
    {"goodbye_2", "बाय-बाय! फिर मिलेंगे!"},
    {"goodbye_3", "खेलने के लिए धन्यवाद! अलविदा!"},

    // The parents' area.
    {"parent_corner", "अभिभावकों के कोने में आपका स्वागत है।"},
}};

}  // namespace wk::game
