#include "DrivePictures.h"

#include "ButtonCanvas.h"
#include "DriveList.h"
#include "FrameResources.h"

namespace orv::list {
namespace {

// Pure white is the transparent colour: the pictures' light parts are a
// shade off it.
constexpr COLORREF kPaper = RGB(250, 250, 240);
constexpr COLORREF kCase = RGB(170, 170, 176);
constexpr COLORREF kCaseEdge = RGB(70, 70, 76);
constexpr COLORREF kCaseFront = RGB(124, 124, 130);

struct DriveCanvas : draw::ButtonCanvas {
  void Fill(int l, int t, int r, int b, COLORREF color) { dc.FillSolidRect(l, t, r - l, b - t, color); }
  // A drive's case seen from the front, its light on the right.
  void DriveCase(int t, int b, COLORREF light) {
    Box(1, t, 15, b, kCase, kCaseEdge);
    Fill(2, b - 3, 14, b - 1, kCaseFront);
    Fill(11, b - 3, 13, b - 2, light);
  }
  void Floppy() {
    Box(1, 1, 15, 15, RGB(40, 60, 140), RGB(20, 30, 70));
    Box(4, 1, 12, 6, RGB(192, 196, 206), RGB(90, 90, 100));
    Fill(9, 2, 11, 5, RGB(40, 60, 140));
    Box(3, 8, 13, 15, kPaper, RGB(20, 30, 70));
    Line(5, 10, 11, 10, RGB(150, 150, 160));
    Line(5, 12, 11, 12, RGB(150, 150, 160));
  }
  void FixedDisk() { DriveCase(5, 12, RGB(0, 200, 0)); }
  // A memory card half in its slot.
  void RemovableDisk() {
    Box(4, 1, 12, 9, RGB(40, 90, 200), RGB(20, 45, 110));
    Fill(5, 2, 11, 4, RGB(230, 190, 60));
    DriveCase(8, 15, RGB(230, 120, 0));
    Line(3, 9, 13, 9, RGB(30, 30, 30));
  }
  void CompactDisc() {
    Round(1, 1, 15, 15, RGB(196, 202, 214), RGB(100, 100, 112));
    Round(5, 5, 11, 11, RGB(160, 190, 232), RGB(100, 100, 112));
    Fill(7, 7, 9, 9, RGB(255, 255, 255));
    Line(3, 6, 6, 3, RGB(236, 238, 244));
  }
  // A drive on a cable to the network.
  void NetworkDrive() {
    Box(2, 1, 14, 8, kCase, kCaseEdge);
    Fill(3, 5, 13, 7, kCaseFront);
    Fill(10, 5, 12, 6, RGB(80, 230, 80));
    Fill(7, 8, 9, 12, RGB(40, 40, 40));
    Box(1, 12, 15, 15, RGB(90, 170, 90), RGB(30, 80, 30));
  }
  // A memory module: chips on a board with its contacts.
  void RamDisk() {
    Box(1, 3, 15, 12, RGB(30, 130, 60), RGB(10, 70, 30));
    for (int x = 2; x <= 10; x += 4) Fill(x, 5, x + 3, 10, RGB(30, 30, 30));
    for (int x = 2; x <= 13; x += 2) Fill(x, 12, x + 1, 14, RGB(220, 170, 40));
  }
};

void DrawDrivePictures(CDC& dc) {
  DriveCanvas canvas{{dc, kDrivePictureSize}};
  const auto at = [&](int image) { dc.SetViewportOrg(image * kDrivePictureSize, 0); };
  at(kImageFloppy);
  canvas.Floppy();
  at(kImageFixed);
  canvas.FixedDisk();
  at(kImageRemovable);
  canvas.RemovableDisk();
  at(kImageCd);
  canvas.CompactDisc();
  at(kImageNetwork);
  canvas.NetworkDrive();
  at(kImageRam);
  canvas.RamDisk();
  dc.SetViewportOrg(0, 0);
}

}  // namespace

void RegisterDrivePictures(ModuleState& program) {
  RegisterBitmap(program, IDB_DRIVES,
                 BitmapTemplate{kDrivePictureSize * kDrivePictureCount, kDrivePictureSize, DrawDrivePictures});
}

}  // namespace orv::list
