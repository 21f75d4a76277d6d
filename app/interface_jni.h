#pragma once

#include "engine/host.h"

namespace lexipond {

// Requests to the host application. Nothing comes back, and any thread may send them.
// Hosts know the methods by these names, so their spelling must stay.
class InterfaceJNI {
public:
    InterfaceJNI() = delete;

    static void TextToSpeech() { Send("TextToSpeech"); }
    static void IntertialCall_Video() { Send("IntertialCall_Video"); }
    static void IntertialCall() { Send("IntertialCall"); }
    static void BannerShow_Header() { Send("BannerShow_Header"); }
    static void BannerHide() { Send("BannerHide"); }
    static void BannerShow_Footer() { Send("BannerShow_Footer"); }
    static void TakeCamera() { Send("TakeCamera"); }
    static void deleteiumage() { Send("deleteiumage"); }
    static void PostOnFaceBook() { Send("PostOnFaceBook"); }
    static void PostOnTwitter() { Send("PostOnTwitter"); }
    static void PostOnEmail() { Send("PostOnEmail"); }
    static void Share() { Send("Share"); }
    static void Saveimage() { Send("ImageAddInJava"); }
    static void MoreGame() { Send("MoreGame"); }
    static void RateGame() { Send("RateGame"); }

private:
    static void Send(const char* method) {
        if (Host* host = Host::Installed()) {
            host->Request(method);
        }
    }
};

}  // namespace lexipond
