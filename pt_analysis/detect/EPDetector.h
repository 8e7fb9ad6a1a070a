// The end-point detection engine of the PT analysis program: it takes the
// points of a potentiometric titration curve with the method's detection
// parameters and finds the end-point candidates and the end points again on
// the PC, by the search of the method's titration form:
//   EP Stop and Full  derivative search (smoothed first derivative, baseline
//                     and peak tracking, cubic inflection fit, thresholds,
//                     end-point area, separation level) with a re-try on
//                     re-tuned thresholds
//   Level Stop        the volumes at which the curve reaches the end levels
//   Intersect         the intersection of the tangents before and after a bend
//   Level&EP          derivative search and end levels together
// and places the end point of a Blank titration when the search found none.
//
// Sources:
//   EPDetector.cpp        state, intake and smoothing, derivative search,
//                         inflection fit, re-try, solver, accessors
//   EPDetectorModes.cpp   Level Stop, Intersect, Level&EP and Blank
//
// All state has fixed size and nothing is allocated. The program uses one
// process-wide engine (Instance), from its user-interface thread only, one
// re-detection at a time: Reset, SetPreampCode, SetParameters,
// SetStartOffset, AddPoint for every point (at most kMaxPoints are taken),
// the run of the titration form (a second RunEPStop or RunIntersect with
// re-try flag 1 as re-try),
// FinishBlank for a Blank titration, then the accessors.
//
// Points are numbered from 1; slot 0 of every point buffer is a guard that
// reads as zero, and reads of any other point outside the buffers read as
// zero too, so no cursor arithmetic reaches memory outside the engine. A
// curve with a value that is not a finite number gives no end point.
#pragma once

// Detection parameters, built by the program's drivers from the method; the
// member initialisers are the engine's defaults after Reset.
struct EPDETECT_PARAM {
  short TitrMode = 1;         // 0 Blank, 7 Learn (thresholds skipped), others as given
  short TitrForm = 0;         // 0 EP Stop, 1 Level Stop, 2 Intersect, 3 Full, 4 Level&EP
  short DetectMode = 1;       // detection mode of the main detector: the unit factor
  short Direction = 0;        // 0 Auto, 1 Positive, 2 Negative
  short DirecDeg = 0;         // Intersect: 0 Both, 1 Positive, 2 Negative
  double ESence = 50.0;       // least level deviation of an end point from the baseline
  double ESenceDiff = 100.0;  // least derivative peak height over the baseline
  double EndLevel[5] = {50.0, 100.0, 150.0, 200.0, 250.0};  // detector units
  double ESenceDeg = 0.0;                                   // Intersect: angle sensitivity, degrees
  short EPCount = 1;                                        // end points wanted, 1 to 5
  short Gain = 1;
  short Separation = 0;     // 0 Off, 1 On
  double SepaLev = 0.0;     // detector units; held scaled after SetParameters
  short SepaLevStop = 0;    // 0 Off, 1 On
  double SepaEndLev = 0.0;  // detector units; held scaled after SetParameters
  short EPArea = 0;         // 1: end points only inside the window below
  double VolLower = 0.0;
  double VolUpper = 0.0;
  double LevLower = 0.0;  // detector units; held scaled after SetParameters
  double LevUpper = 0.0;  // detector units; held scaled after SetParameters
  short EPLoop = 8;       // falling steps that confirm a peak; width of the fit
  short DeleteLoop = 4;   // points at the start on which no peak is evaluated
  double Delete = 10.0;   // a peak not higher than this is dropped
  short E8Parameter = 0;  // carried only
  short E9Parameter = 0;  // carried only
};

// One point with its per-point results.
struct EPDETECT_POINT {
  double Volume;
  double Level;  // detector units, as given
  double Diff;   // first derivative of the scaled level over the volume
  double ScaledLevel;
  double Angle;  // Intersect: slope angle in degrees
  double Time;
  double SubValue;
  short Status;
};

// One end point. Level in detector units; the tangent points are set by the
// Intersect search only.
struct EPDETECT_EP {
  short Kind;    // 0 derivative, 1 end level, 2 separation, 3 intersection, 4 start point
  short Enable;  // 1 valid, 0 placeholder
  double Level;
  double Volume;
  double TanVol1;
  double TanLev1;
  double TanVol2;
  double TanLev2;
  double TanVol3;
  double TanLev3;
  double TanVol4;
  double TanLev4;
};

struct EPDETECT_CANDIDATE {
  short Point;       // derivative search: the point of the largest derivative
  short Point2;      // Intersect: outer point of the segment after the bend, less 1
  short Type;        // 0 derivative, 3 intersection, 4 Blank start point
  short Status;      // point status codes
  double Deviation;  // |fit level - base level|, scaled units
  double Height;     // peak - base, scaled units per mL
  double Angle;      // Intersect: angle difference, degrees
};

class CEPDetector {
 public:
  static constexpr int kMaxPoints = 512;
  static constexpr int kMaxCandidates = 20;
  static constexpr int kMaxEPs = 5;
  // Intersect analyses the first points of the curve only.
  static constexpr int kMaxIntersectPoints = 255;

  // Point status codes, also candidate status.
  enum : short {
    kStatusNone = 0,
    kStatusOutsideArea = 1,
    kStatusPeakEnd = 2,
    kStatusEndPoint = 3,
    kStatusWrongDirection = 4,
    kStatusBelowESence = 6,
    kStatusBelowESenceDiff = 7,
  };

  CEPDetector();
  CEPDetector(const CEPDetector&) = delete;
  CEPDetector& operator=(const CEPDetector&) = delete;

  // The one engine of the process.
  static CEPDetector& Instance();

  void Reset();
  void SetPreampCode(short code);
  void SetParameters(EPDETECT_PARAM param);
  // 0, or 1 when the first point is not a reference point of the searches.
  void SetStartOffset(short offset);
  // False, with nothing changed, for a point beyond the engine's
  // kMaxPoints: a longer curve is searched as its first kMaxPoints points.
  bool AddPoint(double volume, double level, double time, double subValue);

  void RunEPStop(short retry);
  void RunLevelStop();
  void RunIntersect(short retry);
  void RunLevelAndEP();
  void FinishBlank();

  // Number of points whose per-point results are meant for write-back.
  short GetResultPointCount() const;
  // Point index+1; an index outside 0..511 answers point 1.
  EPDETECT_POINT GetPoint(short index) const;
  // An index outside a list answers its entry 0.
  short GetEPCount() const;
  EPDETECT_EP GetEP(short index) const;
  short GetLevelEPCount() const;
  EPDETECT_EP GetLevelEP(short index) const;
  short GetCandidateCount() const;
  EPDETECT_CANDIDATE GetCandidate(short index) const;
  // Whether AddPoint refused a point since the last Reset.
  bool Overflowed() const { return m_Overflow; }
  // The parameters as the engine holds them: separation and window levels
  // scaled, thresholds as a re-try re-tuned them.
  const EPDETECT_PARAM& GetParameters() const { return m_Param; }
  // The inflection fit of the searches over n of the points added, around
  // point i0 (numbered from 1): the cubic form when n >= 4 and i0 - n/2 > 0,
  // else the two-point form. Level in scaled units. The hand-set end points
  // of the program are fitted by it too.
  void FitInflection(int i0, int n, double& level, double& volume);

 private:
  static constexpr int kSlots = kMaxPoints + 1;

  // Point values; outside 1..512 they read as zero.
  double V(int n) const { return Valid(n) ? m_Volume[n] : 0.0; }
  double E(int n) const { return Valid(n) ? m_Level[n] : 0.0; }
  double W(int n) const { return Valid(n) ? m_Scaled[n] : 0.0; }
  double D(int n) const { return Valid(n) ? m_Diff[n] : 0.0; }
  double A(int n) const { return Valid(n) ? m_Angle[n] : 0.0; }
  double R(int n) const { return Valid(n) ? m_Rate[n] : 0.0; }
  static bool Valid(int n) { return n >= 0 && n <= kMaxPoints; }
  void SetStatus(int n, short status);

  double UnitFactor() const;
  // A scaled level in detector units.
  double ToDetector(double scaled) const;

  void InitWorkingState();
  void SmoothDerivative(int n);

  // Derivative search.
  void DerivativeStep(int c);
  void TrackBaseline(int c);
  void RestartPeak(double mean, double current);
  bool TrackPeak(int c);
  bool EvaluatePeak(int c, int j);
  void EndPeak();
  void TrackSeparation(int c);
  void EmitSeparation(int c);
  bool SeparationAllows(double level) const;
  int DirectionSign() const;
  void ClearSeparation();
  void FitSeparation();
  // Inflection fit over n points around point i0; level is also the given
  // level of the two-point form with n < 0.
  void InflectionFit(int i0, int n, double& level, double& volume);
  void RetuneThresholds();

  // Level Stop, Intersect, Blank.
  void EndLevelStep(int c);
  void IntersectStep(int c);
  bool IntersectWindow(int p, int limit, int& lo, int& hi) const;
  void ClassifyRate(int p);
  void StartJump(int p, int sigma);
  void EvaluateJump(int limit);
  // Walks from `from` toward `to` collecting flat points; answers their
  // count with the outermost and innermost of them.
  int CollectTangent(int from, int to, int step, double quarterVolume, int& outer,
                     int& inner) const;
  void IntersectionEP(const EPDETECT_CANDIDATE& candidate, int index);
  void IntersectRetry();
  void BlankEndPoint();
  void InsertCandidate(const EPDETECT_CANDIDATE& candidate);

  // Lists.
  // The appended entry, or nullptr when the list is full or the values are
  // not finite numbers.
  EPDETECT_EP* AppendEP(short kind, short enable, double scaledLevel, double volume);
  bool AppendLevelEP(double scaledLevel, double volume);
  bool AppendCandidate(const EPDETECT_CANDIDATE& candidate);

  // Least squares: a straight line y = b0 + b1·x over points first..last.
  template <typename X, typename Y>
  bool FitLine(int first, int last, X x, Y y);
  // Solves the normal equations of order n in m_Matrix and m_Rhs by Cramer's
  // rule into m_Solution; false with the highest-order coefficient 0 when the
  // matrix is singular.
  bool Solve(int n);

  EPDETECT_PARAM m_Param;
  short m_PreampCode;
  int m_Count;   // N
  int m_Cursor;  // c, left at the end of the last run
  int m_Start;   // s
  bool m_Overflow;
  bool m_Damaged;
  bool m_Retry;

  double m_Volume[kSlots];
  double m_Level[kSlots];
  double m_Scaled[kSlots];
  double m_Diff[kSlots];
  double m_Angle[kSlots];
  double m_Rate[kSlots];
  double m_Time[kSlots];
  double m_Sub[kSlots];
  short m_Status[kSlots];

  // Derivative smoothing.
  double m_LastSlope;
  double m_LastDiff;
  // Baseline tracker.
  double m_Base;
  double m_BaseLevel;
  double m_PrevMean;
  bool m_BaseSet;
  // Peak tracker.
  double m_Peak;
  int m_State;
  int m_PeakIndex;
  double m_RiseLevel;
  double m_FitLevel;
  // Separation tracker.
  int m_SepaMark;
  EPDETECT_EP m_SepaEP;
  bool m_SepaDecided;

  // Level Stop.
  double m_EndLevel[kMaxEPs];
  bool m_LevelInit;

  // Intersect.
  double m_SlopeLimit;
  int m_AngleCount;  // points whose angle is computed
  int m_RateCount;   // points whose angle rate is computed
  bool m_SeenFlat;
  int m_PrevClass;
  int m_JumpPhase;  // 0 looking for a start, 1 for the end, 2 for the evaluation
  int m_JumpStart;
  int m_JumpEnd;
  int m_JumpSign;
  int m_Boundary;  // end of the previous jump
  int m_FlatCount;
  double m_FlatVolume;
  int m_JumpCount;
  double m_Lines[kMaxCandidates][4];  // slope and intercept before, after

  // Result lists.
  EPDETECT_EP m_EP[kMaxEPs];
  int m_EPCount;
  EPDETECT_EP m_LevelEP[kMaxEPs];
  int m_LevelEPCount;
  EPDETECT_CANDIDATE m_Candidate[kMaxCandidates];
  int m_CandidateCount;

  // Solver.
  double m_Matrix[4][4];
  double m_Rhs[4];
  double m_Solution[4];
};
