#pragma once

// The pictures that fade in and out on the sub screen while the staff roll runs. The last one stays.
class CreditSlides {
public:
    // With each step of the roll. A picture that appears during its last page takes the frame away.
    void Step(bool lastPageComing);

private:
    void FadeOutAndChange();
    void FadeIn(bool lastPageComing);

    int topPage_ = 1;     // the next picture
    int topTimer_ = 100;  // steps until it is due
    int topBlend_ = 0;
    int frameCount_ = 0;
};
